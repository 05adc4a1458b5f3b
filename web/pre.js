// Runs inside the game's module before main. The data folder (/save) lives
// in IndexedDB: it is read back before main starts, and copied out again
// whenever the game commits a file there or the page is put away.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('cf-save-folder');
  FS.syncfs(true, function (err) {
    if (err) console.warn('save: cannot read the saved folder from IndexedDB: ' + err);
    removeRunDependency('cf-save-folder');
  });
});

(function () {
  var busy = false;
  var again = false;
  // Copies the folder to IndexedDB. One copy at a time; a request during a
  // copy makes one more afterwards, so the newest files always land.
  Module['cfFlushSave'] = function () {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('save: cannot copy the saved folder to IndexedDB: ' + err);
      if (again) {
        again = false;
        Module['cfFlushSave']();
        return;
      }
      Module['cfSavesFlushed'] = (Module['cfSavesFlushed'] || 0) + 1;
    });
  };
  Module['cfSaveBusy'] = function () {
    return busy;
  };
  addEventListener('pagehide', function () {
    // The run in progress is kept first; its write asks for a copy too.
    if (Module['_cf_keep_run']) Module['_cf_keep_run']();
    Module['cfFlushSave']();
  });
})();

// Browsers start a page's sound only after a gesture. Emscripten's OpenAL
// resumes on touchstart, which Chromium does not count as one: resume on
// the gestures that do (the first tap ends with touchend, a click with
// pointerup). cfAudioState tells the browser test how the sound stands.
(function () {
  function audioContexts() {
    var list = [];
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) {
        var c = AL.contexts[id];
        if (c && c.audioCtx) list.push(c.audioCtx);
      }
    }
    return list;
  }
  function unlock() {
    audioContexts().forEach(function (ac) {
      if (ac.state === 'suspended') ac.resume();
    });
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (name) {
    addEventListener(name, unlock, true);
  });
  Module['cfAudioState'] = function () {
    var list = audioContexts();
    return list.length ? list[0].state : 'none';
  };
})();
