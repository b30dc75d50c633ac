// Runs inside the game's module before main: the content folder, the progress folder kept
// in IndexedDB, the page's settings as the environment the game reads, sound started by the
// first touch, and the saving of progress when the page is hidden.
/* global Module, ENV, FS, IDBFS, addRunDependency, removeRunDependency */

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.PONDRA_CONTENT = '/content';
  // The progress store lives where the game keeps it for this user ($HOME/.local/share);
  // that folder is an IndexedDB one, read back before main opens the store.
  ENV.HOME = '/home/web_user';
  const saveDir = ENV.HOME + '/.local/share/pondra';
  FS.mkdirTree(saveDir);
  FS.mount(IDBFS, {}, saveDir);
  addRunDependency('pondra-saved-progress');
  FS.syncfs(true, function (error) {
    if (error) console.warn('pondra: saved progress could not be read', error);
    removeRunDependency('pondra-saved-progress');
  });
  // Services that talk to a server stay off unless the page names one.
  const settings = Module.pondraSettings || {};
  const variables = {
    analyticsUrl: 'PONDRA_ANALYTICS_URL',
    remoteSettingsUrl: 'PONDRA_REMOTE_SETTINGS_URL',
    connectivityUrl: 'PONDRA_CONNECTIVITY_URL',
  };
  for (const key in variables) {
    if (typeof settings[key] === 'string' && settings[key] !== '') ENV[variables[key]] = settings[key];
  }
});

// Writes the in-memory files of the progress folder to IndexedDB; calls that arrive while a
// write is running are folded into one more write after it.
Module.pondraPersist = (function () {
  let running = false;
  let again = false;
  function run() {
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.warn('pondra: progress could not be saved', error);
      if (Module.pondraOnPersisted) Module.pondraOnPersisted(error);
      if (again) {
        again = false;
        run();
      }
    });
  }
  return function () {
    if (running) again = true;
    else run();
  };
})();

// The browser stops the frames of a hidden page: the store is flushed and saved now.
function pondraPageHidden() {
  if (Module.calledRun && Module._eng_page_hidden) Module._eng_page_hidden();
  else Module.pondraPersist();
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') pondraPageHidden();
});
window.addEventListener('pagehide', pondraPageHidden);

// Browsers let a page make sound only after the player touched it.
function pondraResumeSound() {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'suspended') context.resume();
}
for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
  document.addEventListener(type, pondraResumeSound, true);
}
