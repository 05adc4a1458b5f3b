#pragma once

namespace eng {

// The browser keeps the data folder in IndexedDB. The page mounts it at
// kPath and fills it from IndexedDB before the game starts (web/pre.js);
// from then on every file the game commits there, and the page going
// hidden, copy the folder back to IndexedDB. A copy in flight when another
// is asked for is followed by one more, so the last save always lands.
class WebSaveFolder {
public:
    static constexpr const char* kPath = "/save";

    // Makes kPath the data folder and starts listening for commits.
    static void attach();
    // Starts copying the folder to IndexedDB (asynchronous; returns at once).
    static void flush();
};

} // namespace eng
