"""The checks and chores of scripts/translations.sh on Qt's .ts files.

    translations.py check FILE.ts...    exits 1 on an unfinished or empty translation, a lost %N
                                        placeholder, a missing language, or a text not in every file
    translations.py status FILE.ts...   prints the counts per language
    translations.py reuse FILE.ts...    gives an unfinished entry the translation another entry of
                                        the same file has for the same English text
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

# The languages Arbolux ships; each must have its file.
LANGUAGES = ("de", "es", "fr", "pt_BR")
PLACEHOLDER = re.compile(r"%L?\d+")


def language_of(path):
    return os.path.basename(path)[len("arbolux_"):-len(".ts")]


def entries(tree):
    """(context, message element) of every entry in use (not vanished or obsolete)."""
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                continue
            yield name, message


def key(context, message):
    return (context, message.findtext("source"), message.findtext("comment") or "")


def texts(translation):
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def problems(path):
    tree = ET.parse(path)
    found = []
    for context, message in entries(tree):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        where = "%s: %s: \"%s\"" % (os.path.basename(path), context, source[:60])
        if translation is None or translation.get("type") == "unfinished":
            found.append(where + " is unfinished")
            continue
        for text in texts(translation):
            if not text.strip():
                found.append(where + " has an empty translation")
            elif sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                found.append(where + " has the placeholders %s, its English %s" % (
                    sorted(set(PLACEHOLDER.findall(text))), sorted(set(PLACEHOLDER.findall(source)))))
    return found, {key(c, m) for c, m in entries(tree)}


def check(paths):
    found = []
    keys = {}
    for path in paths:
        own, keys[path] = problems(path)
        found += own
    languages = {language_of(p) for p in paths}
    found += ["i18n/arbolux_%s.ts is missing" % lang for lang in LANGUAGES if lang not in languages]
    every = set().union(*keys.values()) if keys else set()
    for path, own in keys.items():
        for context, source, _ in sorted(every - own):
            found.append("%s lacks %s: \"%s\"" % (os.path.basename(path), context, source[:60]))
    for line in found:
        print("arbolux: translations: " + line, file=sys.stderr)
    status(paths)
    if found:
        print("arbolux: translations: %d problem(s); translate them (scripts/translations.sh)" % len(found), file=sys.stderr)
        return 1
    return 0


def status(paths):
    for path in paths:
        all_entries = list(entries(ET.parse(path)))
        done = sum(1 for _, m in all_entries if m.find("translation") is not None and m.find("translation").get("type") is None)
        print("arbolux: translations: %s: %d of %d texts translated" % (language_of(path), done, len(all_entries)))
    return 0


def reuse(paths):
    for path in paths:
        tree = ET.parse(path)
        known = {}
        for context in tree.getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") in (None, "vanished", "obsolete") and texts(translation)[0].strip():
                    known.setdefault(message.findtext("source"), translation)
        filled = 0
        for _, message in entries(tree):
            translation = message.find("translation")
            if translation is None or translation.get("type") != "unfinished":
                continue
            done = known.get(message.findtext("source"))
            if done is None or done.findall("numerusform"):
                continue
            translation.text = done.text
            del translation.attrib["type"]
            filled += 1
        if filled:
            tree.write(path, encoding="utf-8", xml_declaration=True)
            print("arbolux: translations: %s: %d texts took an existing translation" % (language_of(path), filled))
    return 0


def main(argv):
    if len(argv) < 2 or argv[1] not in ("check", "status", "reuse"):
        print(__doc__, file=sys.stderr)
        return 2
    return {"check": check, "status": status, "reuse": reuse}[argv[1]](argv[2:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
