#include "bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>
#include <sched.h>

#include "bake/Archive.h"
#include "bake/Files.h"
#include "engine/io/Assets.h"

namespace nv::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecordsFile = ".bake-records";
constexpr std::string_view kLockFile = ".bake-lock";
constexpr std::string_view kStagingFolder = ".bake-staging";
constexpr std::string_view kStagedRecordFile = ".record";
constexpr std::string_view kViewFolder = ".bake-view";
constexpr std::string_view kCheckedFile = ".bake-checked";
constexpr std::string_view kLookedForFile = ".bake-looked-for";
constexpr std::string_view kFirstCheck = "needs";

// The cores that this process may run on, which a machine shared by containers or `taskset` makes fewer
// than the machine's.
size_t CoresAllowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    return std::max(1U, std::thread::hardware_concurrency());
}

// A mistake that many places use is named once: "file:line: cause; used by" the user with the shortest chain
// (the first of those), "and N more". Where it is also named on its own, as a check of every file finds it,
// that is the same mistake, and the users say more. The faults come sorted, without repeats.
std::vector<std::string> OnceForAllUsers(const std::vector<std::string>& faults) {
    constexpr std::string_view kUsedBy = "; used by ";
    const auto mistakeOf = [&](std::string_view fault) { return fault.substr(0, fault.find(kUsedBy)); };
    const auto links = [](std::string_view fault) { return std::ranges::count(fault, ';'); };
    std::vector<std::string> once;
    for (auto first = faults.begin(); first != faults.end();) {
        const std::string_view mistake = mistakeOf(*first);
        auto last = first;
        std::optional<std::string_view> shortest;
        std::ptrdiff_t users = 0;
        for (; last != faults.end() && mistakeOf(*last) == mistake; ++last) {
            if (last->size() == mistake.size()) continue;
            ++users;
            if (!shortest || links(*last) < links(*shortest)) shortest = *last;
        }
        if (users <= 1) {
            once.emplace_back(shortest.value_or(*first));
        } else {
            once.push_back(fmt::format("{} and {} more", *shortest, users - 1));
        }
        first = last;
    }
    return once;
}

// A job with its name among all steps, and the digest of all that it depends on.
struct Task {
    std::string id;
    std::string key;
    Job job;
};

class Baker {
public:
    Baker(const BakeOptions& options, const std::vector<Check>& checks)
        : m_options(options),
          m_checks(checks),
          m_content(fs::weakly_canonical(fs::absolute(options.content))) {}

    BakeReport Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) m_steps.push_back(&step);
        const FileLock lock(m_options.out / kLockFile);
        LoadRecords();
        // Records are kept once every job of a bake has passed and its files are in place.
        const bool heldGoodBake = !m_records.empty();
        for (const Step& step : steps) {
            Guarded(step.folder, [&] { PlanStep(step); });
        }
        if (m_report.faults.empty()) {
            Update();
        }
        std::ranges::sort(m_report.faults);
        const auto repeats = std::ranges::unique(m_report.faults);
        m_report.faults.erase(repeats.begin(), repeats.end());
        m_report.faults = OnceForAllUsers(m_report.faults);
        m_report.holdsGoodBake = m_report.faults.empty() || heldGoodBake;
        return m_report;
    }

private:
    void PlanStep(const Step& step) {
        Plan plan(m_content);
        step.plan(plan);
        const std::string code = DigestOfCode(step);
        for (Job& job : plan.TakeJobs()) {
            std::string id = fmt::format("{}/{}", step.folder, job.name);
            if (!m_planned.insert(id).second) {
                throw std::logic_error(fmt::format("two jobs are named \"{}\"", job.name));
            }
            std::string facts = fmt::format("{}\n{}\n{}\n", id, code, DigestOf(job.recipe));
            for (const Path& input : job.inputs) {
                facts += Describe(m_content / input, m_content);
            }
            m_tasks.push_back({std::move(id), DigestOf(facts), std::move(job)});
        }
    }

    std::string DigestOfCode(const Step& step) {
        std::vector<std::string> sources = step.uses;
        sources.push_back(step.folder);
        std::string facts;
        for (const std::string& source : sources) {
            const Path path = m_options.code / source;
            for (const Path& file : fs::is_directory(path) ? FindFiles(path) : std::vector{path}) {
                facts += Describe(file, m_options.code);
                if (fs::last_write_time(file) > m_options.builtAt) {
                    facts += fmt::format("as built at {}\n", m_options.builtAt.time_since_epoch().count());
                }
            }
        }
        return DigestOf(facts);
    }

    // A file's name and digest, in the same words in every checkout.
    const std::string& Describe(const Path& file, const Path& root) {
        std::string& description = m_descriptions[file.string()];
        if (description.empty()) {
            description =
                fmt::format("{} {}\n", file.lexically_relative(root).string(), DigestOf(ReadFile(file)));
        }
        return description;
    }

    // Nothing reaches the assets folder until every job has succeeded and their names agree: a job's files
    // are made in a folder of their own under the staging folder, and only then moved into place, so a bake
    // that fails leaves every file of the last good one. What the jobs that did succeed made is kept there
    // for the next bake, which takes it instead of doing the job again.
    void Update() {
        const std::set<std::string> assetsBefore = RecordedAssets(m_records);
        std::vector<const Task*> due;
        for (const Task& task : m_tasks) {
            if (!IsFresh(task)) {
                due.push_back(&task);
            }
        }
        if (due.empty() && m_records.size() == m_tasks.size()) {
            fs::remove_all(StagingFolder());
            CheckNames(m_records);
            if (m_report.faults.empty() && !IsChecked()) {
                RunChecks(m_records, {});
                if (m_report.faults.empty()) NoteChecked();
            }
            return;
        }
        ClearStagingBut(due);
        DoInParallel(due);
        if (!m_report.faults.empty()) {
            return;
        }
        JobRecords next = m_records;
        for (auto& [id, record] : m_staged) {
            next[id] = record;
        }
        std::erase_if(next, [this](const auto& entry) { return !m_planned.contains(entry.first); });
        CheckNames(next);
        if (!m_report.faults.empty()) {
            return;
        }
        RunChecks(next, due);
        if (!m_report.faults.empty()) {
            return;
        }
        Guarded("the assets", [&] { Publish(due, std::move(next), assetsBefore); });
        if (m_report.faults.empty()) NoteChecked();
    }

    // The source of the job that makes an asset; for one that no job makes, the one that a step would make
    // it from, or else that of the one job that makes its neighbours.
    Path SourceOf(const JobRecords& next, const std::string& asset) const {
        const Path folder = Path(asset).parent_path();
        std::set<Path> neighbours;
        for (const auto& [id, record] : next) {
            const auto task = std::ranges::find(m_tasks, id, &Task::id);
            if (task == m_tasks.end() || task->job.inputs.empty()) continue;
            const Path source = m_content / task->job.inputs.front();
            for (const std::string& made : record.assets) {
                if (made == asset) return source;
                if (!folder.empty() && Path(made).parent_path() == folder) neighbours.insert(source);
            }
        }
        // A source that is there comes first, then a file before a folder, which a step names for want of
        // knowing the file.
        std::optional<Path> best;
        const auto rank = [](const Path& source) {
            return std::pair(fs::exists(source), source.has_extension());
        };
        for (const Step* step : m_steps) {
            if (!step->sourceOf) continue;
            const Path source = step->sourceOf(asset);
            if (!source.empty() && (!best || rank(m_content / source) > rank(*best)))
                best = m_content / source;
        }
        // A folder that is not there is named by the nearest one above it that is, which draws into it.
        while (best && !best->has_extension() && !fs::exists(*best) && best->parent_path() != m_content) {
            best = best->parent_path();
        }
        if (best) return *best;
        return neighbours.size() == 1 ? *neighbours.begin() : m_content / asset;
    }

    // The checks were last passed by a tool built at this time. The game's code that they run is built into
    // the tool, so a new build checks again, though no source changed.
    std::string CheckedKey() const {
        std::string names;
        for (const Check& check : m_checks) names += check.name + "\n";
        return fmt::format("{}\n{}", m_options.builtAt.time_since_epoch().count(), names);
    }

    bool IsChecked() const {
        const Path file = m_options.out / kCheckedFile;
        return m_checks.empty() || (fs::exists(file) && ReadFile(file) == CheckedKey());
    }

    // With the paths of the assets that the checks looked for, one a line: those that the game may ask for by
    // name, knowing that the bake fails without them.
    void NoteChecked() const {
        if (m_checks.empty()) return;
        std::string lines;
        for (const std::string& asset : m_lookedFor) lines += asset + "\n";
        WriteFile(m_options.out / kLookedForFile, lines);
        WriteFile(m_options.out / kCheckedFile, CheckedKey());
    }

    // Shows the checks the whole of the next bake as the game's loaders will find it: a folder of links, to
    // the files in place and to those waiting in the staging folder.
    void RunChecks(const JobRecords& next, const std::vector<const Task*>& due) {
        if (m_checks.empty()) return;
        std::vector<const Check*> checks;
        for (const bool first : {true, false}) {
            for (const Check& check : m_checks) {
                if ((check.name == kFirstCheck) == first) checks.push_back(&check);
            }
        }
        const Path view = m_options.out / kViewFolder;
        std::set<std::string, std::less<>> declared;
        Guarded("the checks", [&] {
            fs::remove_all(view);
            std::map<std::string, const Task*> staged;
            for (const Task* task : due) staged[task->id] = task;
            for (const auto& [id, record] : next) {
                const auto fresh = staged.find(id);
                const Path from =
                    fresh == staged.end() ? fs::absolute(m_options.out) : StagedFolder(fresh->second->key);
                for (const std::string& asset : record.assets) {
                    const Path link = view / asset;
                    fs::create_directories(link.parent_path());
                    fs::create_symlink(fs::absolute(from / asset), link);
                }
                for (const Mention& mention : record.declared) declared.insert(mention.name);
            }
        });
        if (!m_report.faults.empty()) return;
        CheckContext context(m_content, fs::absolute(view), std::move(declared),
                             [&](const std::string& asset) { return SourceOf(next, asset); });
        // What the content names, and the bake made for it to find.
        for (const auto& [id, record] : next) {
            for (const Mention& mention : record.required) context.LooksFor(mention.name);
        }
        const Path rootBefore = Assets::Root();
        Assets::SetRoot(context.Assets());
        // What the game needs by name comes first: without it the others would only count what follows.
        for (const Check* check : checks) {
            Guarded("check " + check->name, [&] { check->run(context); });
            if (check->name == kFirstCheck && !context.IsClear()) break;
        }
        Assets::SetRoot(rootBefore);
        for (std::string& fault : context.TakeFaults()) m_report.faults.push_back(std::move(fault));
        m_lookedFor = context.TakeLookedFor();
        fs::remove_all(view);
    }

    Path StagingFolder() const { return m_options.out / kStagingFolder; }
    Path StagedFolder(const std::string& key) const { return StagingFolder() / key; }

    // What earlier failed bakes staged for jobs that are not due now, or are due with other inputs, is of no
    // more use.
    void ClearStagingBut(const std::vector<const Task*>& due) const {
        std::set<std::string> keys;
        for (const Task* task : due) {
            keys.insert(task->key);
        }
        std::error_code none;
        for (const fs::directory_entry& entry : fs::directory_iterator(StagingFolder(), none)) {
            if (!keys.contains(entry.path().filename().string())) {
                fs::remove_all(entry.path());
            }
        }
    }

    // Moves the staged files into place, each in one step, and clears away what no job makes any more.
    void Publish(const std::vector<const Task*>& due, JobRecords next,
                 const std::set<std::string>& assetsBefore) {
        // If the bake is interrupted while the files move, the next one distrusts what was being replaced,
        // and knows every file that may have arrived, to clear away those that no job makes by then.
        for (const Task* task : due) {
            JobRecord& record = m_records[task->id];
            record.key.clear();
            for (const std::string& asset : m_staged.at(task->id).assets) {
                if (std::ranges::find(record.assets, asset) == record.assets.end()) {
                    record.assets.push_back(asset);
                }
            }
        }
        SaveRecords();
        for (const Task* task : due) {
            for (const std::string& asset : m_staged.at(task->id).assets) {
                const Path target = m_options.out / asset;
                fs::create_directories(target.parent_path());
                fs::rename(StagedFolder(task->key) / asset, target);
            }
        }
        m_records = std::move(next);
        RemoveStale(assetsBefore);
        SaveRecords();
        fs::remove_all(StagingFolder());
    }

    bool IsFresh(const Task& task) const {
        const auto found = m_records.find(task.id);
        return found != m_records.end() && found->second.key == task.key &&
               std::ranges::all_of(found->second.assets, [this](const std::string& asset) {
                   return fs::exists(m_options.out / asset);
               });
    }

    void DoInParallel(const std::vector<const Task*>& tasks) {
        std::atomic<size_t> next = 0;
        const size_t cores = CoresAllowed();
        std::vector<std::jthread> workers;
        while (workers.size() < std::min(cores, tasks.size())) {
            workers.emplace_back([&] {
                for (size_t index = next++; index < tasks.size(); index = next++) {
                    const Task& task = *tasks[index];
                    Guarded(task.id, [&] { Stage(task); });
                }
            });
        }
    }

    Outputs Obtain(const Task& task) {
        if (m_options.cache.empty()) {
            return Work(task);
        }
        // A second checkout that needs the same result waits here for the first, rather than making it too.
        const Path entry = m_options.cache / task.key.substr(0, 2) / task.key;
        const FileLock lock(entry.string() + ".lock");
        if (fs::exists(entry)) {
            if (std::optional<Outputs> cached = UnpackOutputs(ReadFile(entry), m_content)) {
                const std::lock_guard guard(m_mutex);
                ++m_report.fromCache;
                return std::move(*cached);
            }
        }
        Outputs outputs = Work(task);
        WriteFile(entry, PackOutputs(outputs, m_content));
        return outputs;
    }

    Outputs Work(const Task& task) {
        Outputs outputs;
        task.job.work(outputs);
        CheckInputsUnchanged(task.job);
        const std::lock_guard guard(m_mutex);
        ++m_report.baked;
        return outputs;
    }

    // What was made from a file saved in mid-bake would be remembered under the digest of the file as it was
    // before.
    void CheckInputsUnchanged(const Job& job) const {
        for (const Path& input : job.inputs) {
            const fs::file_time_type written = fs::last_write_time(m_content / input);
            if (written > m_startedAt && written <= fs::file_time_type::clock::now()) {
                throw Fault(m_content / input, 0, "changed while it was being baked: bake again");
            }
        }
    }

    // Takes what an earlier bake staged for the same inputs, or does the job and stages what it made.
    void Stage(const Task& task) {
        const Path folder = StagedFolder(task.key);
        if (fs::exists(folder / kStagedRecordFile)) {
            JobRecords staged = UnpackRecords(ReadFile(folder / kStagedRecordFile), m_content);
            const auto found = staged.find(task.id);
            if (found != staged.end() && found->second.key == task.key &&
                std::ranges::all_of(found->second.assets, [&](const std::string& asset) {
                    return fs::exists(fs::symlink_status(folder / asset));
                })) {
                const std::lock_guard guard(m_mutex);
                ++m_report.fromCache;
                m_staged[task.id] = std::move(found->second);
                return;
            }
        }
        fs::remove_all(folder);
        const Outputs outputs = Obtain(task);
        JobRecord record{task.key, {}, outputs.declared, outputs.required};
        for (const auto& [asset, bytes] : outputs.files) {
            WriteFile(folder / asset, bytes);
            record.assets.push_back(asset);
        }
        for (const auto& [asset, target] : outputs.links) {
            const Path link = folder / asset;
            fs::create_directories(link.parent_path());
            fs::create_symlink(target, link);
            record.assets.push_back(asset);
        }
        WriteFile(folder / kStagedRecordFile,
                  PackRecords({{task.id, record}}, m_content));  // last: it is whole
        const std::lock_guard guard(m_mutex);
        m_staged[task.id] = std::move(record);
    }

    static std::set<std::string> RecordedAssets(const JobRecords& records) {
        std::set<std::string> assets;
        for (const auto& [id, record] : records) {
            assets.insert(record.assets.begin(), record.assets.end());
        }
        return assets;
    }

    void RemoveStale(const std::set<std::string>& assetsBefore) const {
        const std::set<std::string> assets = RecordedAssets(m_records);
        for (const std::string& asset : assetsBefore) {
            if (assets.contains(asset)) {
                continue;
            }
            // The file goes, and then each folder above it that is left empty.
            std::error_code notEmpty;
            for (Path path = asset; !path.empty() && !notEmpty; path = path.parent_path()) {
                fs::remove(m_options.out / path, notEmpty);
            }
        }
    }

    void CheckNames(const JobRecords& records) {
        std::unordered_map<std::string_view, const Place*> declared;
        std::unordered_map<std::string_view, std::string> writers;
        for (const auto& [id, record] : records) {
            for (const std::string& asset : record.assets) {
                if (const auto [first, isNew] = writers.emplace(asset, id); !isNew) {
                    m_report.faults.push_back(
                        fmt::format("{}: \"{}\" is also made by {}", id, asset, first->second));
                    Distrust({id, first->second});
                }
            }
            for (const Mention& mention : record.declared) {
                if (const auto [first, isNew] = declared.emplace(mention.name, &mention.place); !isNew) {
                    Report(mention, "is already defined at " + first->second->ToString());
                }
            }
        }
        // A name that ends in '/' asks for a folder, which any file made below it fills.
        std::set<std::string, std::less<>> folders;
        for (const auto& [asset, writer] : writers) {
            for (Path folder = Path(asset).parent_path(); !folder.empty(); folder = folder.parent_path()) {
                if (!folders.insert(folder.string() + '/').second) break;
            }
        }
        for (const auto& [id, record] : records) {
            for (const Mention& mention : record.required) {
                if (mention.name.ends_with('/')) {
                    if (!folders.contains(mention.name)) {
                        m_report.faults.push_back(
                            fmt::format("{}: the folder {} is needed here, but nothing is baked into it",
                                        mention.place.ToString(), Quote(mention.name)));
                    }
                } else if (!declared.contains(mention.name) && !writers.contains(mention.name)) {
                    m_report.faults.push_back(fmt::format("{}: {} is needed here, but nothing makes it",
                                                          mention.place.ToString(), Quote(mention.name)));
                }
            }
        }
    }

    // Of two jobs that wrote one file, either may have come last: whichever remains must write it again.
    void Distrust(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            if (const auto staged = m_staged.find(id); staged != m_staged.end()) {
                fs::remove_all(StagedFolder(staged->second.key));
            } else {
                m_records.at(id).key.clear();
            }
        }
        SaveRecords();
    }

    void Report(const Mention& mention, std::string_view complaint) {
        m_report.faults.push_back(
            fmt::format("{}: {} {}", mention.place.ToString(), mention.name, complaint));
    }

    void Guarded(const std::string& id, const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& error) {
            const bool namesItsPlace = dynamic_cast<const Fault*>(&error) != nullptr;
            const std::lock_guard guard(m_mutex);
            m_report.faults.push_back(namesItsPlace ? error.what() : fmt::format("{}: {}", id, error.what()));
        }
    }

    void LoadRecords() {
        if (const Path file = m_options.out / kRecordsFile; fs::exists(file)) {
            m_records = UnpackRecords(ReadFile(file), m_content);
        }
    }

    void SaveRecords() const { WriteFile(m_options.out / kRecordsFile, PackRecords(m_records, m_content)); }

    const BakeOptions& m_options;
    const std::vector<Check>& m_checks;
    const Path m_content;
    const fs::file_time_type m_startedAt = fs::file_time_type::clock::now();
    std::vector<const Step*> m_steps;
    std::vector<Task> m_tasks;
    std::set<std::string> m_planned;
    std::unordered_map<std::string, std::string> m_descriptions;

    JobRecords m_records;               // of what the assets folder holds
    std::set<std::string> m_lookedFor;  // by the checks

    std::mutex m_mutex;   // guards the two below while jobs run
    JobRecords m_staged;  // of what this bake's jobs made, waiting in the staging folder
    BakeReport m_report;
};

}  // namespace

BakeReport Bake(const std::vector<Step>& steps, const BakeOptions& options,
                const std::vector<Check>& checks) {
    return Baker(options, checks).Run(steps);
}

}  // namespace nv::bake
