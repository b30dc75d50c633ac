# Builds every described level into a content folder: templates, solutions, wrong tries and
# catalogues, and returns the texts the levels own.
import importlib
import pkgutil

from . import output
from .level import MODES, REGISTRY

DESCRIPTIONS = ("main", "emoji", "question")


def load_descriptions():
    """Imports every description module so that its levels register themselves."""
    for package_name in DESCRIPTIONS:
        package = importlib.import_module("levelkit." + package_name)
        for info in pkgutil.iter_modules(package.__path__):
            importlib.import_module("levelkit.%s.%s" % (package_name, info.name))


def build_all(root, catalogues=True):
    """Writes every registered level under `root`; returns (written paths, owned texts) where
    owned texts is a list of (owner, key -> {code: text})."""
    load_descriptions()
    written, owned = [], []
    for mode in MODES:
        entries = []
        numbers = sorted(n for m, n in REGISTRY if m == mode)
        for number in numbers:
            lv, level_texts, entry = output.build(mode, number)
            written += output.write_level(root, lv)
            owned.append(("levels:%s/%d" % (mode, number), level_texts))
            entries.append(entry)
        if entries and catalogues:
            written.append(output.write_catalogue(root, mode, entries))
    written += output.write_prefabs(root)
    return written, owned
