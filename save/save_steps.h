// The steps of a save, named once for both file layers, so that a test can
// stop a save before each one (kill the process there, or have the system
// refuse the step) and check what the file reads afterwards. A layer passes
// through the steps it has, in this order; nothing watches them in the
// program.
#pragma once

#include <array>
#include <string_view>

namespace plenora::fileplatform {

enum class SaveStep {
    ClearDeadFiles, // the settings file is locked; the temporary files of dead saves go
    MakeNewFile,    // the new file beside the old one
    WriteNewFile,
    FlushNewFile,
    MoveIntoPlace, // the one change that puts the new file at the path
    FlushFolder,   // the change reaches the disk (where the move does not write through)
    WriteRecord,   // in place: the new text appended as a record (save_journal.h)
    WriteFront,    // in place: the new text written over the old
    CutToLength,   // in place: the file cut to the new text's length
    Finish,        // the file holds the new text; the save is about to return
};

inline constexpr std::array AllSaveSteps{
    SaveStep::ClearDeadFiles, SaveStep::MakeNewFile, SaveStep::WriteNewFile, SaveStep::FlushNewFile,
    SaveStep::MoveIntoPlace,  SaveStep::FlushFolder, SaveStep::WriteRecord,  SaveStep::WriteFront,
    SaveStep::CutToLength,    SaveStep::Finish,
};

std::string_view nameOf(SaveStep step);

enum class StepOutcome {
    Go,
    Refuse, // the system refuses the step, as a folder that takes no new file refuses MakeNewFile
};

using StepWatch = StepOutcome (*)(SaveStep step);

// Called before each step of every save in this process; nullptr (the
// default) watches nothing.
void watchSaveSteps(StepWatch watch);

// What the layers call: Go unless a watch says otherwise.
StepOutcome reachStep(SaveStep step);

} // namespace plenora::fileplatform
