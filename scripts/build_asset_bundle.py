#!/usr/bin/env python3
"""Builds the asset bundle that the game's file system starts from.

Walks an asset folder and writes two files into an output folder:

  addresses.txt       every file of the folder, one address a line ("assets/graphic/x.png"),
                      lines separated by a line feed, no final line feed. The order is the
                      order of every folder listing in the game: depth first, the entries of
                      each folder sorted by name (code point by code point).
  compressedText.txt  the text of every ".txt" file, in the same order, as
                      <address>-QzvKV-<text> entries separated by -QzvF-. Texts are copied
                      byte for byte. A text holding either separator cannot be bundled: it is
                      left out (the game then reads it from the asset store) with a warning.

Hidden files and folders (names beginning with ".") are not assets and are skipped; so are
stray copies of the two output files at the top of the asset folder. A file name holding a
line break, a backslash or a separator cannot be addressed and stops the build.

A missing asset folder gives an empty index and an empty bundle.

Usage: build_asset_bundle.py --assets DIR --out DIR [--root assets/]
"""
import argparse
import os
import sys

ENTRY_SEPARATOR = b"-QzvF-"
PATH_SEPARATOR = b"-QzvKV-"
INDEX_NAME = "addresses.txt"
BUNDLE_NAME = "compressedText.txt"
TEXT_EXTENSION = ".txt"
SEQUENCE_SUFFIX = "_seq.txt"


def fail(message):
    print("build_asset_bundle: error: " + message, file=sys.stderr)
    sys.exit(1)


def warn(message):
    print("build_asset_bundle: warning: " + message, file=sys.stderr)


def check_name(relative):
    for bad, what in (("\n", "a line feed"), ("\r", "a carriage return"), ("\\", "a backslash")):
        if bad in relative:
            fail("%r holds %s and cannot be an asset address" % (relative, what))
    encoded = relative.encode("utf-8", "surrogateescape")
    for separator in (ENTRY_SEPARATOR, PATH_SEPARATOR):
        if separator in encoded:
            fail("%r holds the bundle separator %s" % (relative, separator.decode()))
    try:
        relative.encode("utf-8")
    except UnicodeEncodeError:
        fail("%r is not a UTF-8 file name" % relative)


def collect(asset_dir):
    """The asset files below asset_dir as "/"-separated relative paths, in listing order."""
    found = []
    for folder, subfolders, names in os.walk(asset_dir):
        subfolders[:] = [d for d in subfolders if not d.startswith(".")]
        for name in names:
            if name.startswith("."):
                continue
            relative = os.path.relpath(os.path.join(folder, name), asset_dir).replace(os.sep, "/")
            if relative in (INDEX_NAME, BUNDLE_NAME):
                continue
            check_name(relative)
            found.append(relative)
    found.sort(key=lambda path: [part.encode("utf-8") for part in path.split("/")])
    return found


def build(asset_dir, root):
    files = collect(asset_dir) if os.path.isdir(asset_dir) else []
    root_bytes = root.encode("utf-8")
    addresses = b"\n".join(root_bytes + path.encode("utf-8") for path in files)
    entries = []
    for path in files:
        if not path.endswith(TEXT_EXTENSION):
            continue
        with open(os.path.join(asset_dir, *path.split("/")), "rb") as f:
            text = f.read()
        if ENTRY_SEPARATOR in text or PATH_SEPARATOR in text:
            warn("%s holds a bundle separator; it is left out of the bundle" % path)
            continue
        if path.endswith(SEQUENCE_SUFFIX) and (text.endswith(b"\n") or b"\n\n" in text or not text):
            warn("%s has an empty line (a final line feed counts): the game will not load that sheet" % path)
        entries.append(root_bytes + path.encode("utf-8") + PATH_SEPARATOR + text)
    return addresses, ENTRY_SEPARATOR.join(entries)


def write(path, data):
    temporary = path + ".tmp"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description="Builds addresses.txt and compressedText.txt.")
    parser.add_argument("--assets", required=True, help="the asset folder to walk")
    parser.add_argument("--out", required=True, help="the folder to write the two files into")
    parser.add_argument("--root", default="assets/", help='the address prefix of the asset folder ("assets/")')
    args = parser.parse_args()
    if not args.root.endswith("/") or args.root.startswith("/") or "\\" in args.root:
        fail("the root must be a relative folder path ending in \"/\": %r" % args.root)
    if not os.path.isdir(args.assets):
        print("build_asset_bundle: no asset folder at %s; the bundle is empty" % args.assets)
    addresses, bundle = build(args.assets, args.root)
    os.makedirs(args.out, exist_ok=True)
    write(os.path.join(args.out, INDEX_NAME), addresses)
    write(os.path.join(args.out, BUNDLE_NAME), bundle)


if __name__ == "__main__":
    main()
