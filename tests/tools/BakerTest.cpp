#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sched.h>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "support/TemporaryFolder.h"

namespace nv::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// A checkout with one step, which copies notes. A note may be "bad", or say what it "needs".
struct Checkout {
    Checkout() { WriteFile(options.code / "notes/Notes.cpp", "first"); }

    void Note(const std::string& name, std::string_view text) const {
        WriteFile(options.content / name, text);
    }

    BakeReport Run(const std::vector<Check>& checks = {}) const {
        const auto planNotes = [](Plan& plan) {
            for (const Path& file : plan.Find("", ".txt")) {
                const std::string name = file.filename().string();
                plan.Add({.name = name, .inputs = {file}, .work = [=](Outputs& out) {
                              const std::string text = ReadFile(file);
                              if (text == "bad") throw Fault(file, 3, "is bad");
                              if (text.starts_with("needs ")) out.Require(text.substr(6), {file, 1});
                              out.Write("notes/" + name, text);
                          }});
            }
        };
        return Bake({{.folder = "notes", .plan = planNotes}}, options, checks);
    }

    TemporaryFolder root;
    BakeOptions options{
        .content = root.Path() / "content", .out = root.Path() / "out", .code = root.Path() / "code"};
};

TEST(Baker, RedoesOnlyWhatChangedAndClearsAwayTheRest) {
    const Checkout checkout;
    const Path notes = checkout.options.out / "notes";
    checkout.Note("a.txt", "one");
    checkout.Note("b.txt", "two");
    EXPECT_EQ(checkout.Run().baked, 2);

    checkout.Note("a.txt", "one");
    EXPECT_EQ(checkout.Run().baked, 0);

    checkout.Note("a.txt", "three");
    EXPECT_EQ(checkout.Run().baked, 1);
    EXPECT_EQ(ReadFile(notes / "a.txt"), "three");

    fs::remove(notes / "b.txt");
    EXPECT_EQ(checkout.Run().baked, 1);

    WriteFile(checkout.options.code / "notes/Notes.cpp", "second");
    EXPECT_EQ(checkout.Run().baked, 2);

    fs::remove(checkout.options.content / "b.txt");
    EXPECT_EQ(checkout.Run().baked, 0);
    EXPECT_THAT(FindFiles(notes), ElementsAre(notes / "a.txt"));
}

TEST(Baker, FaultsNameTheirPlaceAndLastUntilMended) {
    const Checkout checkout;
    checkout.Note("a.txt", "bad");
    const BakeReport first = checkout.Run();
    EXPECT_THAT(first.faults, ElementsAre(HasSubstr("a.txt:3: is bad")));
    EXPECT_FALSE(first.holdsGoodBake) << "a first bake that fails leaves no good one";
    EXPECT_EQ(checkout.Run().faults.size(), 1U);

    // A name that a cell gave is quoted by its start.
    checkout.Note("a.txt", "needs notes/" + std::string(5000, 'b'));
    EXPECT_THAT(checkout.Run().faults,
                ElementsAre(testing::EndsWith("a.txt:1: \"notes/" + std::string(34, 'b') +
                                              "…\" is needed here, but nothing makes it")));

    checkout.Note("a.txt", "needs notes/b.txt");
    EXPECT_THAT(checkout.Run().faults, ElementsAre(HasSubstr("a.txt:1: \"notes/b.txt\" is needed")));
    EXPECT_EQ(checkout.Run().faults.size(), 1U);

    checkout.Note("b.txt", "here");
    EXPECT_TRUE(checkout.Run().faults.empty());

    // A folder is asked for by a name that ends in '/': any file made below it fills it.
    checkout.Note("a.txt", "needs pictures/");
    EXPECT_THAT(checkout.Run().faults,
                ElementsAre(testing::EndsWith(
                    "a.txt:1: the folder \"pictures/\" is needed here, but nothing is baked into it")));
    checkout.Note("a.txt", "needs notes/");
    EXPECT_TRUE(checkout.Run().faults.empty());
}

// A mistake that many places use is named once, at its line, then at the user that the shortest chain brought
// and a count of the others; named also on its own, it is the same mistake.
TEST(Baker, AMistakeThatManyPlacesUseIsNamedOnceWithACountOfTheOthers) {
    Checkout checkout;
    checkout.Note("a.txt", "one");
    const std::vector<Check> checks{
        {.name = "notes", .run = [&](CheckContext& context) {
             const Place shared{context.Content() / "a.txt", 2};
             for (const char* chain : {"; used by c.txt:4; included from d.txt:1", "; used by b.txt:3", "",
                                       "; used by b.txt:3; included from e.txt:7"}) {
                 context.Fail(shared, fmt::format("is bad{}", chain));
             }
             context.Fail({context.Content() / "a.txt", 5}, "is bad");
             context.Fail({context.Content() / "f.txt", 1}, "is bad; used by g.txt:2");
         }}};
    const auto place = [&](const char* file, int line) {
        return Place{checkout.options.content / file, line}.ToString();
    };
    EXPECT_THAT(checkout.Run(checks).faults,
                ElementsAre(place("a.txt", 2) + ": is bad; used by b.txt:3 and 2 more",
                            place("a.txt", 5) + ": is bad", place("f.txt", 1) + ": is bad; used by g.txt:2"));
}

// The checks read the whole bake where the game's loaders will find it, before it moves into place: one that
// refuses leaves the last good bake and is asked again at the next. With nothing changed they are not asked
// again, but the tool built anew asks them, as the game's code that they run may have changed.
TEST(Baker, ChecksReadTheWholeBakeBeforeItReplacesTheLast) {
    Checkout checkout;
    int looks = 0;
    const std::vector<Check> checks{{.name = "notes", .run = [&](CheckContext& context) {
                                         ++looks;
                                         for (const std::string& name : Assets::List("notes")) {
                                             const std::string asset = "notes/" + name;
                                             if (Assets::Load(asset) == "refused")
                                                 context.Fail({context.SourceOf(asset), 2}, "is refused");
                                         }
                                     }}};
    const Path shown = checkout.options.out / "notes/a.txt";
    checkout.Note("a.txt", "one");
    checkout.Note("b.txt", "two");
    EXPECT_TRUE(checkout.Run(checks).faults.empty());
    EXPECT_EQ(looks, 1);

    checkout.Note("a.txt", "refused");
    for (const int look : {2, 3}) {
        EXPECT_THAT(checkout.Run(checks).faults,
                    ElementsAre(testing::EndsWith("content/a.txt:2: is refused")));
        EXPECT_EQ(ReadFile(shown), "one");
        EXPECT_EQ(looks, look);
    }

    checkout.Note("a.txt", "three");
    EXPECT_TRUE(checkout.Run(checks).faults.empty());
    EXPECT_EQ(ReadFile(shown), "three");
    EXPECT_TRUE(checkout.Run(checks).faults.empty());
    EXPECT_EQ(looks, 4);

    checkout.options.builtAt = fs::file_time_type::clock::now();
    EXPECT_TRUE(checkout.Run(checks).faults.empty());
    EXPECT_EQ(looks, 5);
    EXPECT_EQ(fs::exists(checkout.options.out / ".bake-view"), false);
}

// What the checks looked for is noted beside the bake, for the game's reads to be held against: the names
// that the content asks for, what a check notes, and what the game's loaders ask for while a check watches
// them; not what a check reads only to look at it. A bake that fails leaves the last good one's.
TEST(Baker, NotesThePathsThatTheChecksLookedFor) {
    Checkout checkout;
    bool refuse = false;
    const std::vector<Check> checks{{.name = "notes", .run = [&](CheckContext& context) {
                                         (void)Assets::Load("notes/a.txt");
                                         context.LooksFor("config/key.xml");
                                         context.LooksForWhatIsAsked(
                                             [] { (void)Assets::Exists("notes/c.txt"); });
                                         if (refuse) context.Fail({context.Content()}, "is refused");
                                     }}};
    checkout.Note("a.txt", "needs notes/b.txt");
    checkout.Note("b.txt", "two");
    checkout.Note("c.txt", "three");
    const Path noted = checkout.options.out / ".bake-looked-for";
    EXPECT_TRUE(checkout.Run(checks).faults.empty());
    EXPECT_EQ(ReadFile(noted), "config/key.xml\nnotes/b.txt\nnotes/c.txt\n");

    refuse = true;
    checkout.Note("b.txt", "needs notes/a.txt");
    EXPECT_FALSE(checkout.Run(checks).faults.empty());
    EXPECT_EQ(ReadFile(noted), "config/key.xml\nnotes/b.txt\nnotes/c.txt\n");
}

// Every file of the assets, by its path.
std::map<Path, std::string> Contents(const Path& folder) {
    std::map<Path, std::string> contents;
    for (const Path& file : FindFiles(folder)) contents[file] = ReadFile(file);
    return contents;
}

// A bake that fails, however it fails, leaves every file that the last good one made; what its jobs that did
// succeed made is taken again, not made again, once the fault is mended.
TEST(Baker, AFailedBakeLeavesEveryFileOfTheLastGoodOne) {
    const Checkout checkout;
    const Path notes = checkout.options.out / "notes";
    const auto good = [&] {
        checkout.Note("a.txt", "one");
        checkout.Note("b.txt", "two");
        checkout.Note("c.txt", "three");
    };
    good();
    ASSERT_THAT(checkout.Run().faults, testing::IsEmpty());
    const std::map<Path, std::string> last = Contents(notes);

    const std::pair<const char*, std::function<void()>> mistakes[] = {
        {"a job that fails beside one that succeeds",
         [&] {
             checkout.Note("a.txt", "uno");
             checkout.Note("b.txt", "bad");
         }},
        {"a name that nothing makes", [&] { checkout.Note("a.txt", "needs notes/z.txt"); }},
        {"a file that no job makes any more",
         [&] {
             fs::remove(checkout.options.content / "c.txt");
             checkout.Note("b.txt", "bad");
         }},
    };
    for (const auto& [mistake, make] : mistakes) {
        make();
        const BakeReport failed = checkout.Run();
        EXPECT_THAT(failed.faults, testing::SizeIs(1)) << mistake;
        EXPECT_TRUE(failed.holdsGoodBake) << mistake;
        EXPECT_EQ(Contents(notes), last) << mistake;
        good();
        ASSERT_THAT(checkout.Run().faults, testing::IsEmpty()) << mistake;
    }

    checkout.Note("a.txt", "uno");
    checkout.Note("b.txt", "bad");
    EXPECT_EQ(checkout.Run().baked, 1);
    checkout.Note("b.txt", "dos");
    const BakeReport mended = checkout.Run();
    EXPECT_TRUE(mended.faults.empty());
    EXPECT_EQ(mended.baked, 1);
    EXPECT_EQ(mended.fromCache, 1);
    EXPECT_EQ(ReadFile(notes / "a.txt"), "uno");
    EXPECT_EQ(ReadFile(notes / "b.txt"), "dos");
    EXPECT_THAT(FindFiles(checkout.options.out), testing::SizeIs(3)) << "nothing is left staged";
}

// A bake cut off while its files move into place, as by a kill or by a file that cannot be replaced, leaves
// some of them moved: the next good bake leaves the assets as if it had never run, even where the jobs that
// moved them are gone by then.
TEST(Baker, ABakeCutOffWhileItsFilesMoveIsMendedByTheNext) {
    const Checkout checkout;
    const Path notes = checkout.options.out / "notes";
    checkout.Note("a.txt", "one");
    checkout.Note("b.txt", "two");
    ASSERT_THAT(checkout.Run().faults, testing::IsEmpty());
    const std::map<Path, std::string> last = Contents(notes);

    checkout.Note("a.txt", "uno");
    checkout.Note("c.txt", "three");
    checkout.Note("d.txt", "four");
    WriteFile(notes / "d.txt/in the way", "");  // the jobs move their files in the order of their names
    ASSERT_THAT(checkout.Run().faults, testing::SizeIs(1));
    ASSERT_EQ(ReadFile(notes / "c.txt"), "three") << "the files of a and c moved before the cut";

    fs::remove_all(notes / "d.txt");
    checkout.Note("a.txt", "one");
    fs::remove(checkout.options.content / "c.txt");
    fs::remove(checkout.options.content / "d.txt");
    ASSERT_THAT(checkout.Run().faults, testing::IsEmpty());
    EXPECT_EQ(Contents(notes), last);
}

TEST(Baker, CheckoutsBakingAtOnceShareTheWorkAndSurviveADamagedCache) {
    const TemporaryFolder cache;
    std::array<Checkout, 4> checkouts;
    for (Checkout& checkout : checkouts) {
        checkout.options.cache = cache.Path();
        checkout.Note("a.txt", "one");
    }
    std::atomic<int> baked = 0;
    {
        std::vector<std::jthread> runs;
        for (const Checkout& checkout : checkouts) runs.emplace_back([&] { baked += checkout.Run().baked; });
    }
    EXPECT_EQ(baked, 1);
    for (const Checkout& checkout : checkouts)
        EXPECT_EQ(ReadFile(checkout.options.out / "notes/a.txt"), "one");

    for (const Path& entry : FindFiles(cache.Path())) WriteFile(entry, "torn");
    fs::remove_all(checkouts[0].options.out);
    EXPECT_EQ(checkouts[0].Run().baked, 1);
}

// The jobs run on a thread for each core that the bake may use, which a container or `taskset` makes fewer
// than the machine's: two allowed, two threads, however many the machine has.
TEST(Baker, RunsAThreadForEachCoreThatItMayUse) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&allowed) < 2; ++core) {
        if (CPU_ISSET(core, &before)) CPU_SET(core, &allowed);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof(allowed), &allowed), 0);

    const TemporaryFolder root;
    WriteFile(root.Path() / "jobs/Jobs.cpp", "");
    std::mutex mutex;
    std::set<std::thread::id> threads;
    const auto plan = [&](Plan& plan) {
        for (int job = 0; job < 16; ++job) {
            plan.Add({.name = std::to_string(job), .recipe = std::to_string(job), .work = [&](Outputs&) {
                          std::this_thread::sleep_for(std::chrono::milliseconds(20));
                          const std::scoped_lock lock(mutex);
                          threads.insert(std::this_thread::get_id());
                      }});
        }
    };
    const BakeReport report =
        Bake({{.folder = "jobs", .plan = plan}},
             {.content = root.Path() / "content", .out = root.Path() / "out", .code = root.Path()});
    sched_setaffinity(0, sizeof(before), &before);
    EXPECT_THAT(report.faults, testing::IsEmpty());
    EXPECT_EQ(threads.size(), std::min(2, CPU_COUNT(&before)));
}

// The last line of a failed bake is all that a build's summary may show: it says that the bake failed, and
// that there is no good bake to play where a first bake fails (one that fails after a good one says that the
// folder holds it, unchanged: tests/tools/checks).
TEST(BakeProgram, SaysOnItsLastLineThatItFailedAndThatNoGoodBakeIsThereYet) {
    const TemporaryFolder root;
    const Path output = root.Path() / "output";
    WriteFile(root.Path() / "content/texts/shell.csv", "key,zh,en,id\n_One,一,One,Satu\n");
    const std::string command = fmt::format(
        "'{}' --content '{}' --out '{}' >'{}' 2>&1", (Files::ProgramDirectory() / "bake").string(),
        (root.Path() / "content").string(), (root.Path() / "out").string(), output.string());
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::vector<std::string> lines = Split(Trim(ReadFile(output)), '\n');
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(),
                testing::MatchesRegex("The bake failed with [0-9]+ faults: there is no good bake "
                                      "in .*out yet\\."));
}

}  // namespace
}  // namespace nv::bake
