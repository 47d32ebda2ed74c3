#!/usr/bin/python3
"""Renders the assets into one flat folder, making again only what changed.

usage: build.py OUT_DIR [PATTERN...]     patterns such as 'shop_*' limit the work to those names
"""

import fcntl
import fnmatch
import importlib
import json
import multiprocessing
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from kit import recipes

ROOT = Path(__file__).resolve().parent


def discover():
    """Importing a screen's modules registers their recipes; a plain SVG file is a recipe by itself."""
    for source in sorted(ROOT.glob("*/*")):
        if source.parent.name == "kit":
            continue
        if source.suffix == ".py":
            importlib.import_module(f"{source.parent.name}.{source.stem}")
        elif source.suffix == ".svg":
            recipes.svg_file(source.stem + ".png", source)


def write_whole(path, content, scratch):
    """A running game never sees half a file."""
    partial = scratch / (path.name + ".partial")
    partial.write_bytes(content)
    partial.replace(path)


def make(name):
    try:
        return name, recipes.REGISTRY[name].make()
    except Exception as error:
        raise RuntimeError(f"cannot make {name}") from error


def build(out, cache, patterns):
    state_file = cache / "fingerprints.json"
    state = json.loads(state_file.read_text()) if state_file.exists() else {}

    for name in state.keys() - recipes.REGISTRY.keys():
        (out / name).unlink(missing_ok=True)
        del state[name]

    wanted = [name for name in recipes.REGISTRY if any(fnmatch.fnmatch(name, pattern) for pattern in patterns)]
    due = [name for name in wanted
           if state.get(name) != recipes.REGISTRY[name].fingerprint or not (out / name).exists()]
    try:
        # Forked workers inherit the registry, so recipes need not be picklable.
        with multiprocessing.get_context("fork").Pool() as pool:
            for name, content in pool.imap_unordered(make, due):
                write_whole(out / name, content, cache)
                state[name] = recipes.REGISTRY[name].fingerprint
    finally:
        write_whole(state_file, json.dumps(state, indent=0, sort_keys=True).encode(), cache)
    print(f"assets: made {len(due)} of {len(wanted)}")


def main(arguments):
    if not arguments:
        sys.exit(__doc__)
    out = Path(arguments[0]).resolve()
    cache = out.parent / "assets-cache"
    out.mkdir(parents=True, exist_ok=True)
    cache.mkdir(exist_ok=True)
    discover()
    # Several build folders share one asset folder.
    with open(cache / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        build(out, cache, arguments[1:] or ["*"])


if __name__ == "__main__":
    main(sys.argv[1:])
