#include "bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>

#include "bake/Archive.h"
#include "bake/Files.h"

namespace nv::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecordsFile = ".bake-records";
constexpr std::string_view kLockFile = ".bake-lock";

// A job with its name among all steps, and the digest of all that it depends on.
struct Task {
    std::string id;
    std::string key;
    Job job;
};

class Baker {
public:
    explicit Baker(const BakeOptions& options)
        : m_options(options), m_content(fs::weakly_canonical(fs::absolute(options.content))) {}

    BakeReport Run(const std::vector<Step>& steps) {
        const FileLock lock(m_options.out / kLockFile);
        LoadRecords();
        for (const Step& step : steps) {
            Guarded(step.folder, [&] { PlanStep(step); });
        }
        if (m_report.faults.empty()) {
            Update();
        }
        if (m_report.faults.empty()) {
            CheckNames();
        }
        std::ranges::sort(m_report.faults);
        const auto repeats = std::ranges::unique(m_report.faults);
        m_report.faults.erase(repeats.begin(), repeats.end());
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

    void Update() {
        const std::set<std::string> assetsBefore = RecordedAssets();
        std::vector<const Task*> due;
        for (const Task& task : m_tasks) {
            if (!IsFresh(task)) {
                m_records[task.id].key.clear();
                due.push_back(&task);
            }
        }
        if (due.empty() && m_records.size() == m_tasks.size()) {
            return;
        }
        SaveRecords();  // if the bake is interrupted now, the next one distrusts what was being replaced
        DoInParallel(due);
        std::erase_if(m_records, [this](const auto& entry) { return !m_planned.contains(entry.first); });
        RemoveStale(assetsBefore);
        SaveRecords();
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
        const size_t cores = std::max(1U, std::thread::hardware_concurrency());
        std::vector<std::jthread> workers;
        while (workers.size() < std::min(cores, tasks.size())) {
            workers.emplace_back([&] {
                for (size_t index = next++; index < tasks.size(); index = next++) {
                    const Task& task = *tasks[index];
                    Guarded(task.id, [&] { Install(task, Obtain(task)); });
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

    void Install(const Task& task, const Outputs& outputs) {
        JobRecord record{task.key, {}, outputs.declared, outputs.required};
        for (const auto& [asset, bytes] : outputs.files) {
            WriteFile(m_options.out / asset, bytes);
            record.assets.push_back(asset);
        }
        for (const auto& [asset, target] : outputs.links) {
            const Path link = m_options.out / asset;
            fs::create_directories(link.parent_path());
            fs::remove(link);
            fs::create_symlink(target, link);
            record.assets.push_back(asset);
        }
        const std::lock_guard guard(m_mutex);
        m_records[task.id] = std::move(record);
    }

    std::set<std::string> RecordedAssets() const {
        std::set<std::string> assets;
        for (const auto& [id, record] : m_records) {
            assets.insert(record.assets.begin(), record.assets.end());
        }
        return assets;
    }

    void RemoveStale(const std::set<std::string>& assetsBefore) const {
        const std::set<std::string> assets = RecordedAssets();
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

    void CheckNames() {
        std::unordered_map<std::string_view, const Place*> declared;
        std::unordered_map<std::string_view, std::string> writers;
        for (const auto& [id, record] : m_records) {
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
        for (const auto& [id, record] : m_records) {
            for (const Mention& mention : record.required) {
                if (!declared.contains(mention.name) && !writers.contains(mention.name)) {
                    m_report.faults.push_back(fmt::format("{}: {} is needed here, but nothing makes it",
                                                          mention.place.ToString(), Quote(mention.name)));
                }
            }
        }
    }

    // Of two jobs that wrote one file, either may have come last: whichever remains must write it again.
    void Distrust(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            m_records.at(id).key.clear();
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
    const Path m_content;
    const fs::file_time_type m_startedAt = fs::file_time_type::clock::now();
    std::vector<Task> m_tasks;
    std::set<std::string> m_planned;
    std::unordered_map<std::string, std::string> m_descriptions;

    std::mutex m_mutex;  // guards the two below while jobs run
    JobRecords m_records;
    BakeReport m_report;
};

}  // namespace

BakeReport Bake(const std::vector<Step>& steps, const BakeOptions& options) {
    return Baker(options).Run(steps);
}

}  // namespace nv::bake
