// The page's side of the browser's file layer: a page has no file system, so
// each settings file is a text held in memory, which the page keeps in the
// browser's storage (platform/browser/storage.js) and hands in at start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plenora::browserfiles {

// The file's text, nullopt when there is none.
std::optional<std::string> text(const std::filesystem::path &path);

// Puts a whole text at the path (nullopt: removes the file), as a write by
// another program would: its stamp changes.
void setText(const std::filesystem::path &path, std::optional<std::string> text);

} // namespace plenora::browserfiles
