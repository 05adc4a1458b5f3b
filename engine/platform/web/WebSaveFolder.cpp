/*
 * Points the data folder at kPath and turns a commit under it into a flush through the page's own
 * hook.
 */
#include "engine/platform/web/WebSaveFolder.h"

#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"

#include <emscripten/emscripten.h>

#include <string_view>

namespace eng {
namespace {

void onCommit(const std::filesystem::path& file) {
    std::string_view path = file.native(), root = WebSaveFolder::kPath;
    // After the root must come nothing or a slash: /save/a counts, /saves/a does not.
    if (path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/')) WebSaveFolder::flush();
}

} // namespace

void WebSaveFolder::attach() {
    DataFolder::setOverride(kPath);
    FileIO::setCommitListener(onCommit);
}

void WebSaveFolder::flush() {
    EM_ASM({
        if (Module.cfFlushSave) Module.cfFlushSave();
    });
}

} // namespace eng
