// The browser build's own JavaScript, linked into the program (--js-library).
// The page (web/page/index.html) reaches the game through Module.blobtank.
mergeInto(LibraryManager.library, {
  // SDL's browser audio and main loop call these two runtime helpers, which
  // this Emscripten does not link unless something asks for them.
  $btSaves__deps: ['$autoResumeAudioContext', '$dynCall', '$FS', '$IDBFS'],
  // Copies of the save folder to IndexedDB: one at a time, and one more after
  // it when more was asked for meanwhile, so the newest files always win.
  $btSaves: {
    running: false,
    again: false,
    done: 0,
    failed: 0,
    waiting: [],
    sync: function() {
      if (btSaves.running) {
        btSaves.again = true;
        return;
      }
      btSaves.running = true;
      var began = Date.now();
      FS.syncfs(false, function(err) {
        btSaves.running = false;
        if (err) {
          btSaves.failed++;
          console.warn('blobtank: the saves could not be copied to IndexedDB', err);
        } else {
          btSaves.done++;
          if (btSaves.copyTime !== undefined && began >= btSaves.copyTime) {
            localStorage.removeItem(btSaves.copyKey);
            btSaves.copyTime = undefined;
          }
        }
        if (btSaves.again) {
          btSaves.again = false;
          btSaves.sync();
          return;
        }
        var waiting = btSaves.waiting;
        btSaves.waiting = [];
        waiting.forEach(function(resolve) { resolve(!err); });
      });
    },
    // The save folder, mounted by the page (index.html).
    folder: '/save',
    files: function() {
      return FS.readdir(btSaves.folder).map(function(name) { return btSaves.folder + '/' + name; })
          .filter(function(path) { return FS.isFile(FS.stat(path).mode); });
    },
    // A page that is hidden or closed gets no time to finish a copy to
    // IndexedDB, which begins by reading what IndexedDB holds. So the files
    // are also written at once, synchronously, to localStorage; the next
    // start takes them from there if no copy to IndexedDB begun after them
    // has finished (one that has removes them).
    copyKey: 'blobtank-saves-not-yet-in-indexeddb',
    maxCopyChars: 2 << 20,
    keepCopy: function() {
      try {
        var copy = {time: Date.now(), files: {}}, size = 0;
        btSaves.files().forEach(function(path) {
          var bytes = FS.readFile(path), text = '';
          for (var i = 0; i < bytes.length; i += 8192)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
          copy.files[path] = text;
          size += text.length;
        });
        if (size > btSaves.maxCopyChars) return;
        localStorage.setItem(btSaves.copyKey, JSON.stringify(copy));
        btSaves.copyTime = copy.time;
      } catch (e) {
        console.warn('blobtank: no quick copy of the saves', e);
      }
    },
    // At start, before the game reads its files.
    restoreCopy: function() {
      var copy = null;
      try {
        copy = JSON.parse(localStorage.getItem(btSaves.copyKey) || 'null');
      } catch (e) {
        copy = null;
      }
      if (!copy || typeof copy.files !== 'object') return;
      Object.keys(copy.files).forEach(function(path) {
        if (path.indexOf(btSaves.folder + '/') !== 0 || path.indexOf('/', btSaves.folder.length + 1) !== -1) return;
        var text = String(copy.files[path]), bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
        FS.writeFile(path, bytes);
      });
      btSaves.copyTime = copy.time;
      btSaves.sync();
    },
    // Resolves once everything written so far is in IndexedDB.
    flushed: function() {
      return new Promise(function(resolve) {
        btSaves.waiting.push(resolve);
        btSaves.sync();
      });
    },
  },

  bt_web_sync_saves__deps: ['$btSaves'],
  bt_web_sync_saves: function() {
    btSaves.sync();
  },

  bt_web_restore_saves__deps: ['$btSaves'],
  bt_web_restore_saves: function() {
    btSaves.restoreCopy();
  },

  // The page's advertising provider (web/page/rewarded_video.js), reached
  // through Module.adProvider; its answers go back to the game, which takes
  // them in its next frame. Without a provider nothing answers, and an offer's
  // Yes simply never pays.
  $btAds: {
    provider: null,
    game: {
      answer: function(type, detail) {
        Module.ccall('bt_web_ad_answer', null, ['string', 'string'],
                     [type == null ? '' : String(type), detail == null ? '' : String(detail)]);
      },
      cover: function(on) {
        Module.ccall('bt_web_ad_covered', null, ['number'], [on ? 1 : 0]);
      },
    },
    // A provider's fault must not stop the game's frame.
    call: function(what, args) {
      var p = btAds.provider;
      if (!p || typeof p[what] !== 'function') return;
      try {
        p[what].apply(p, args || []);
      } catch (e) {
        console.warn('blobtank: the advertising provider failed in ' + what, e);
      }
    },
  },

  bt_web_ads_initialise__deps: ['$btAds'],
  bt_web_ads_initialise: function(unit) {
    btAds.provider = Module.adProvider || null;
    btAds.call('initialise', [UTF8ToString(unit), btAds.game]);
  },

  bt_web_ads_load__deps: ['$btAds'],
  bt_web_ads_load: function() {
    btAds.call('load');
  },

  bt_web_ads_show__deps: ['$btAds'],
  bt_web_ads_show: function() {
    btAds.call('show');
  },

  // The ad unit of the page's settings, as a string the caller frees.
  bt_web_ad_unit__deps: ['malloc'],
  bt_web_ad_unit: function() {
    var unit = String((Module.settings && Module.settings.adUnit) || '');
    var size = lengthBytesUTF8(unit) + 1, p = _malloc(size);
    stringToUTF8(unit, p, size);
    return p;
  },

  // A vibration pattern, "on,off,on,..." in milliseconds. Browsers without
  // vibration (or before the player's first touch) simply do nothing.
  bt_web_vibrate: function(pattern) {
    if (!navigator.vibrate) return;
    try {
      navigator.vibrate(UTF8ToString(pattern).split(',').map(Number));
    } catch (e) {
      // not allowed here
    }
  },

  bt_web_show_message: function(text) {
    var t = UTF8ToString(text);
    if (Module.showMessage) Module.showMessage(t); else console.log(t);
  },

  bt_web_watch_page__deps: ['$btSaves'],
  bt_web_watch_page: function() {
    var state = function(s) { Module.ccall('bt_web_page_state', null, ['number'], [s]); };
    document.addEventListener('visibilitychange', function() {
      var hidden = document.visibilityState === 'hidden';
      state(hidden ? 1 : 0);
      if (hidden) btSaves.keepCopy();
    });
    window.addEventListener('pagehide', function() {
      state(2);
      btSaves.keepCopy();
    });
    window.addEventListener('pageshow', function(e) { if (e.persisted) state(0); });

    // Sound may only start after the player's first touch. SDL resumes it
    // once, on the first touchstart, which phones do not count as a gesture;
    // so resume on every event that does (touchend, pointerup, ...) until it
    // runs. The first tap's sound was started in the mixer meanwhile and
    // plays as the audio resumes.
    var resume = function() {
      var ctx = Module.SDL2 && Module.SDL2.audioContext;
      if (ctx && ctx.state !== 'running') ctx.resume();
    };
    ['touchstart', 'touchend', 'pointerup', 'mousedown', 'keydown', 'click'].forEach(function(type) {
      document.addEventListener(type, resume, true);
    });

    // What the page may ask of the game.
    Module.blobtank = {
      // The logical screen, [width, height], that the picture is fitted from.
      screen: JSON.parse(Module.ccall('bt_web_screen', 'string', [], [])),
      saves: btSaves,
      flushSaves: btSaves.flushed,
      exportSave: function() {
        return Module.ccall('bt_web_export_save', 'string', [], []);
      },
      // Returns '' when the game was replaced (the page then reloads), or why not.
      importSave: function(text) {
        var path = '/tmp/import.blobtank.json';
        FS.writeFile(path, text);
        return Module.ccall('bt_web_import_save', 'string', ['string'], [path]);
      },
      setField: function(name, value) {
        return Module.ccall('bt_web_set_field', 'number', ['string', 'number'], [name, value]) === 1;
      },
      spawn: function(kind, x, y) {
        return Module.ccall('bt_web_spawn', 'number', ['string', 'number', 'number'], [kind, x, y]) === 1;
      },
      // Where to tap the index-th entity of a kind, [x, y] on the 1080 x 1920 screen.
      tapPoint: function(kind, index) {
        var p = Module.ccall('bt_web_tap_point', 'string', ['string', 'number'], [kind, index || 0]);
        return p ? JSON.parse(p) : null;
      },
      audio: function() {
        var a = JSON.parse(Module.ccall('bt_web_audio', 'string', [], []));
        var ctx = Module.SDL2 && Module.SDL2.audioContext;
        a.context = ctx ? ctx.state : 'none';
        return a;
      },
      frame: function() {
        return Module.ccall('bt_web_frame', 'number', [], []);
      },
      snapshot: function() {
        return JSON.parse(Module.ccall('bt_web_snapshot', 'string', [], []));
      },
    };
    if (Module.onGameReady) Module.onGameReady(Module.blobtank);
  },
});
