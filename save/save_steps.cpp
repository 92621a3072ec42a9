/*
 * Gives each save step a name and lets one process-wide watch decide whether the step goes ahead.
 * The file layers call reachStep() before a step, and without a watch the answer is Go.
 */
#include "save_steps.h"

#include <atomic>

namespace plenora::fileplatform {

namespace {

std::atomic<StepWatch> watching{nullptr};

} // namespace

std::string_view nameOf(SaveStep step)
{
    switch (step) {
    case SaveStep::ClearDeadFiles:
        return "ClearDeadFiles";
    case SaveStep::MakeNewFile:
        return "MakeNewFile";
    case SaveStep::WriteNewFile:
        return "WriteNewFile";
    case SaveStep::FlushNewFile:
        return "FlushNewFile";
    case SaveStep::MoveIntoPlace:
        return "MoveIntoPlace";
    case SaveStep::FlushFolder:
        return "FlushFolder";
    case SaveStep::WriteRecord:
        return "WriteRecord";
    case SaveStep::WriteFront:
        return "WriteFront";
    case SaveStep::CutToLength:
        return "CutToLength";
    case SaveStep::Finish:
        return "Finish";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void watchSaveSteps(StepWatch watch)
{
    watching.store(watch);
}

StepOutcome reachStep(SaveStep step)
{
    // Loaded once, so the null test and the call use the same pointer even if another thread
    // changes the watch between them.
    const StepWatch watch = watching.load(std::memory_order_relaxed);
    return watch ? watch(step) : StepOutcome::Go;
}

} // namespace plenora::fileplatform
