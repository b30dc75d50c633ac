#!/usr/bin/env python3
# Rebuilds every piece of content that has a generator: the screens (tools/screens), the
# levels with their solutions, wrong tries and catalogues (tools/levels), and the language
# tables, merged from the hand-written keys (content/i18n/hand), the screens' texts and the
# levels' texts.
#
#   python3 tools/content.py             write into content/ (what `make content` runs)
#   python3 tools/content.py --out DIR   write into DIR instead
#   python3 tools/content.py --check     build into a scratch folder and fail on any file
#                                        that differs from content/, or that no generator
#                                        writes where every file has one
import argparse
import filecmp
import importlib
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "content"))
sys.path.insert(0, os.path.join(HERE, "levels"))
sys.path.insert(0, os.path.join(HERE, "screens"))
sys.path.insert(0, os.path.join(HERE, "scenes"))

from levelkit import build, texts  # noqa: E402

SCREEN_MODULES = ["home", "hud", "result", "settings", "shop", "service_screens"]
SCREEN_TEXT_MODULES = ["home_texts", "hud_texts", "result_texts", "settings_texts",
                       "shop_texts", "service_texts"]
# Scene scripts whose write(name, scene) puts content/scenes/<name>.json under their ROOT;
# each lists what it writes in SCENES, (name, function that makes the scene).
SCENE_MODULES = ["engine_playgrounds"]
# Folders in which every file comes from a generator (the screens folder also holds
# hand-made templates, so only the generated ones are compared there).
FULLY_GENERATED = ["levels", "solutions", "prefabs"]
# Written by another generator: a solution's final state hash (pondra-cli solutions --rehash).
OTHER_GENERATORS = (".hash",)


def screen_texts(module):
    """A screens text module's TEXTS as key -> {code: text} (lists follow texts.LANGS)."""
    table = {}
    for key, value in importlib.import_module(module).TEXTS.items():
        if isinstance(value, list):
            if len(value) != len(texts.LANGS):
                raise texts.TextError("%s in %s has %d texts" % (key, module, len(value)))
            value = dict(zip(texts.LANGS, value))
        table[key] = value
    return table


def generate(root):
    """Writes everything into the content folder `root` (a folder named "content": the scene
    scripts write below its parent); returns the paths written."""
    if os.path.basename(os.path.normpath(root)) != "content":
        raise SystemExit("the content folder to write must be named content: %s" % root)
    import ui_kit
    ui_kit.ROOT = root
    os.makedirs(os.path.join(root, "scenes", "screens"), exist_ok=True)
    written = []
    for name in SCREEN_MODULES:
        for file_name, make in importlib.import_module(name).SCREENS:
            written.append(ui_kit.write_screen(file_name, make()))

    for name in SCENE_MODULES:
        module = importlib.import_module(name)
        module.ROOT = os.path.dirname(root)  # it writes into ROOT/content/scenes
        for file_name, make in module.SCENES:
            module.write(file_name, make())
            written.append(os.path.join(root, "scenes", file_name + ".json"))

    level_files, level_texts = build.build_all(root)
    written += level_files

    owners = {}
    texts.claim(owners, "hand", texts.read_hand(os.path.join(CONTENT, "i18n", "hand")))
    for name in SCREEN_TEXT_MODULES:
        texts.claim(owners, "screens:" + name, screen_texts(name))
    for owner, table in level_texts:
        texts.claim(owners, owner, table)
    written += texts.write_tables(os.path.join(root, "i18n"), owners)
    return written


def check():
    scratch_parent = tempfile.mkdtemp(prefix="pondra_content_")
    scratch = os.path.join(scratch_parent, "content")
    try:
        written = generate(scratch)
        problems = []
        for path in written:
            relative = os.path.relpath(path, scratch)
            committed = os.path.join(CONTENT, relative)
            if not os.path.exists(committed):
                problems.append("not committed: content/%s" % relative)
            elif not filecmp.cmp(path, committed, shallow=False):
                problems.append("differs from its generator: content/%s" % relative)
        made = {os.path.relpath(p, scratch) for p in written}
        for folder in FULLY_GENERATED:
            for dirpath, _, files in os.walk(os.path.join(CONTENT, folder)):
                for f in files:
                    relative = os.path.relpath(os.path.join(dirpath, f), CONTENT)
                    if relative not in made and not f.endswith(OTHER_GENERATORS):
                        problems.append("no generator writes content/%s" % relative)
        for code in texts.LANGS:
            if os.path.join("i18n", code + ".json") not in made:
                problems.append("no generator writes content/i18n/%s.json" % code)
        for p in sorted(problems):
            print(p)
        if problems:
            print("%d of %d generated files out of date: run `make content` and commit"
                  % (len(problems), len(written)))
            return 1
        print("%d generated files match content/" % len(written))
        return 0
    finally:
        shutil.rmtree(scratch_parent, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", help="content folder to write (default: content/)")
    parser.add_argument("--check", action="store_true",
                        help="compare a scratch build with content/ instead of writing")
    args = parser.parse_args()
    if args.check:
        return check()
    written = generate(os.path.abspath(args.out) if args.out else CONTENT)
    print("wrote %d files" % len(written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
