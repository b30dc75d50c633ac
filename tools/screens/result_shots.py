# Takes the pictures of the screens after a level, headless, the way a player would see them.
#
#   python3 tools/screens/result_shots.py BUILD_DIR OUT_DIR [--lang en] [--size 1080x1920]
#
# The win and new-challenge screens are reached by playing a level's solution. The fail
# screen, the continue offer, the hearts panel and the end of content have no solution that
# leads there, so a copy of the content folder gets one extra object in its main scene that
# opens the screen when the scene starts, over the level or the home screen behind it.
import json
import os
import shutil
import sqlite3
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, '..', '..', 'content'))
SOLUTIONS = os.path.join(CONTENT, 'solutions')

# The progress store marks its files with this id (engine/store/sqlite_store.cpp).
STORE_APPLICATION_ID = 0x504E4452  # "PNDR"
# Frames between start-up and a level started from the command line being playable.
REPLAY_DELAY = 150
# No interstitial over the screen being pictured.
NO_ADS = ("AdEnabled", 1, 0)
CONSENT = ("IABTCF_AddtlConsent", 3, "1~2878")  # answered: no privacy question on top


def make_store(path, values):
    """A progress store file holding `values` ((key, kind, value): 1 int, 2 float, 3 text)."""
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA user_version = 1")  # the store's schema version
    db.execute("PRAGMA application_id = %d" % STORE_APPLICATION_ID)
    db.execute("CREATE TABLE store (  key TEXT PRIMARY KEY NOT NULL,  kind INTEGER NOT NULL,"
               "  value) WITHOUT ROWID")
    db.executemany("INSERT INTO store (key, kind, value) VALUES (?, ?, ?)",
                   [CONSENT, ("FirstLang", 1, 1), NO_ADS] + list(values))
    db.commit()
    db.close()


def content_with_trigger(folder, target, call, args):
    """A content folder like the checkout's whose main scene calls `call` on start."""
    if os.path.exists(folder):
        shutil.rmtree(folder)
    os.makedirs(os.path.join(folder, 'scenes'))
    for entry in os.listdir(CONTENT):
        if entry != 'scenes':
            os.symlink(os.path.join(CONTENT, entry), os.path.join(folder, entry))
    scenes = os.path.join(CONTENT, 'scenes')
    for entry in os.listdir(scenes):
        if entry != 'Main.json':
            os.symlink(os.path.join(scenes, entry), os.path.join(folder, 'scenes', entry))
    with open(os.path.join(scenes, 'Main.json'), encoding='utf-8') as f:
        main = json.load(f)
    main['root']['children'].append({
        "name": "Open Screen",
        "components": [{"type": "MiniControlDelay",
                        "startAction": [{"target": target, "call": call, "args": args}]}]})
    with open(os.path.join(folder, 'scenes', 'Main.json'), 'w', encoding='utf-8') as f:
        json.dump(main, f, ensure_ascii=False, indent=1)


def shifted_replay(source, target, frames):
    """The replay with every timed line `frames` later: the game starts the level after the
    home screen came up, where the level runner starts it at once."""
    out = []
    with open(source, encoding='utf-8') as f:
        for line in f:
            parts = line.split()
            if parts and parts[0].isdigit():
                parts[0] = str(int(parts[0]) + frames)
                line = " ".join(parts) + "\n"
            out.append(line)
    with open(target, 'w', encoding='utf-8') as f:
        f.writelines(out)


def text_of(lang, key):
    with open(os.path.join(CONTENT, 'i18n', lang + '.json'), encoding='utf-8') as f:
        return json.load(f)[key]


def shots(lang):
    return [
        # name, store values, level, replay, frames, trigger (target, call, args) or None
        ("win", [("IQ", 2, 93.456), ("IQTest", 1, 1), ("TotalUnlockedLevel_VizirIrav", 1, 5)], "VizirIrav/4",
         None, 500, ("/Canvas/ResultPanel", "ResultPanel.SetUp", [4, 30])),
        ("new_challenge", [("TotalUnlockedLevel_VizirIrav", 1, 16)], "VizirIrav/15", None, 500,
         ("/Canvas/NewChallengePanel", "NewChallengePanel.SetUp", ["emoji"])),
        ("fail", [("Heart", 1, 4), ("TotalUnlockedLevel_VizirIrav", 1, 3)], "VizirIrav/3", None,
         500, ("/Canvas/ResultPanelFail", "ResultPanelFail.SetUp", [3])),
        ("continue", [], "VizirIrav/3", None, 380,
         ("/Canvas/ContinuePanel", "ContinuePanel.SetUp", [])),
        ("heart", [("Heart", 1, 0)], None, None, 500,
         ("/Canvas/HeartPanel", "HeartPanel.SetUp", [])),
        ("end_of_content", [("TotalUnlockedLevel_VizirIrav", 1, 276)], None, None, 500,
         ("/Canvas/FinishEndlessPanel", "FinishEndlessPanel.SetUp",
          [text_of(lang, "/Common/AvailableNextUpdateText")])),
    ]


def main():
    build, out = sys.argv[1], sys.argv[2]
    lang = sys.argv[sys.argv.index('--lang') + 1] if '--lang' in sys.argv else 'en'
    size = sys.argv[sys.argv.index('--size') + 1] if '--size' in sys.argv else '1080x1920'
    only = sys.argv[sys.argv.index('--only') + 1].split(',') if '--only' in sys.argv else None
    os.makedirs(out, exist_ok=True)
    work = os.path.join(out, 'work')
    os.makedirs(work, exist_ok=True)
    for name, values, level, replay, frames, trigger in shots(lang):
        if only and name not in only:
            continue
        store = os.path.join(work, name + '.db')
        make_store(store, values)
        command = [os.path.join(build, 'pondra'), '--offscreen', '--frames', str(frames),
                   '--lang', lang, '--size', size, '--store', store, '--seed', '3',
                   '--screenshot', os.path.join(out, name + '.png')]
        if level:
            command += ['--level', level]
        if replay:
            shifted = os.path.join(work, name + '.replay')
            shifted_replay(os.path.join(SOLUTIONS, replay), shifted, REPLAY_DELAY)
            command += ['--replay', shifted]
        if trigger:
            folder = os.path.join(work, 'content_' + name)
            content_with_trigger(folder, *trigger)
            command += ['--content', folder]
        result = subprocess.run(command, capture_output=True, text=True,
                                env=dict(os.environ, SDL_AUDIODRIVER='dummy'))
        print(name, 'ok' if result.returncode == 0 else result.stderr[-400:])


if __name__ == "__main__":
    main()
