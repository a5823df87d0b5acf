#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Fault.h"

namespace nv::bake {

// A name that a job offers to other jobs or asks of them, and the source line that does so.
struct Mention {
    std::string name;
    Place place;
};

// What a job has made. Nothing reaches the assets folder unless every job of the bake succeeds.
struct Outputs {
    // Makes the file at this path below the assets folder.
    void Write(const std::string& assetPath, std::string bytes);

    // Makes a symbolic link there instead, for large files of the system.
    void Link(const std::string& assetPath, const Path& target);

    // Offers a name, such as "sprite iconGold". Two offers of one name are a fault. Written paths are offered
    // by themselves.
    void Declare(std::string name, Place place);

    // Fails the bake at this place unless some job, of any step, offers the name. A name that ends in '/',
    // such as "Board/", asks for a folder of the assets: some job must make a file below it.
    void Require(std::string name, Place place);

    std::map<std::string, std::string> files;
    std::map<std::string, std::string> links;
    std::vector<Mention> declared;
    std::vector<Mention> required;
};

// A piece of work that is done again only when what it depends on changes. Jobs run in parallel and in any
// order.
struct Job {
    std::string name{};          // unique within its step
    std::vector<Path> inputs{};  // every file that the work reads
    std::string recipe{};        // anything else that it depends on, such as its row of a table
    std::function<void(Outputs&)> work{};
};

// Collects the jobs of one step.
class Plan {
public:
    explicit Plan(Path content) : m_content(std::move(content)) {}

    const Path& Content() const { return m_content; }

    // The files at any depth below a folder of the content, sorted. An empty extension takes all.
    std::vector<Path> Find(const Path& folder, std::string_view extension = {}) const;

    void Add(Job job) { m_jobs.push_back(std::move(job)); }
    std::vector<Job> TakeJobs() { return std::move(m_jobs); }

private:
    Path m_content;
    std::vector<Job> m_jobs;
};

// One kind of content. Its plan runs on every build, so it only lists work and leaves the doing to its jobs.
struct Step {
    std::string folder{};  // below tools/bake; a change to the code there redoes the step's jobs
    std::function<void(Plan&)> plan{};
    std::vector<std::string>
        uses{};  // further files or folders, relative to tools/bake, whose code shapes its outputs
    // The source, relative to the content folder, that would make this path of the assets, for an asset that
    // the game needs and no source makes; empty for one that the step does not make.
    std::function<Path(const std::string& asset)> sourceOf{};
};

// Adds a step to the tool: define one constant of this type beside the step's plan.
struct StepRegistration {
    explicit StepRegistration(Step step);
};

const std::vector<Step>& RegisteredSteps();

}  // namespace nv::bake
