// Why a save failed, kept in its parts (what was being done, to which file,
// the system's reason), so the error report can word it in the user's
// language; the English wording is the sentence as it stands.
#pragma once

#include "model/translatable.h"

#include <string>

namespace plenora::fileplatform {

struct SaveFailure {
    // An English sentence marked for translation, with %1 for the file and %2
    // for the system's reason (failed::Busy has neither).
    const char *sentence = nullptr;
    // The file in the user's form (shownPath).
    std::string path;
    // The system's words for its error code, in the language it gives them in.
    std::string reason;
    // Another save held the lock for the whole wait: the file holds that
    // save's text, nothing of this one.
    bool busy = false;

    // The sentence with its places filled, in English.
    std::string text() const { return fillPlaces(sentence ? sentence : "", path, reason); }
};

// The steps a save can fail at, as the report words them; one sentence per
// step, the same for both file layers.
namespace failed {
inline constexpr const char *Lock = translatable("Errors", "Lock %1: %2.");
inline constexpr const char *Create = translatable("Errors", "Create %1: %2.");
inline constexpr const char *OpenForWriting = translatable("Errors", "Open for writing %1: %2.");
inline constexpr const char *ReadAttributes = translatable("Errors", "Read the attributes of %1: %2.");
inline constexpr const char *SetPermissions = translatable("Errors", "Set the permissions of %1: %2.");
inline constexpr const char *Read = translatable("Errors", "Read %1: %2.");
inline constexpr const char *Write = translatable("Errors", "Write %1: %2.");
inline constexpr const char *Flush = translatable("Errors", "Flush %1: %2.");
inline constexpr const char *CreateBeside = translatable("Errors", "Create a new file beside %1: %2.");
inline constexpr const char *MoveOver = translatable("Errors", "Move the new file over %1: %2.");
inline constexpr const char *CompleteInterrupted = translatable("Errors", "Complete an interrupted save of %1: %2.");
inline constexpr const char *ReserveInPlace = translatable("Errors", "Reserve room in place for %1: %2.");
inline constexpr const char *WriteInPlace = translatable("Errors", "Write in place %1: %2.");
inline constexpr const char *MakeFolder = translatable("Errors", "Make or open the folder %1: %2.");
inline constexpr const char *OpenFolder = translatable("Errors", "Open the folder %1: %2.");
inline constexpr const char *FollowLinks = translatable("Errors", "Follow the links from %1: %2.");
inline constexpr const char *Busy = translatable("Errors", "Another save of this file is in progress.");
} // namespace failed

} // namespace plenora::fileplatform
