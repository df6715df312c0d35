#!/usr/bin/env python3
"""Edits the shipped language files (Windows-1252, CR LF) without breaking their encoding.

  lngtool.py merge FILE.lng FRAGMENT.ini   add or replace the entries of a UTF-8 fragment
  lngtool.py set FILE.lng SECTION KEY VALUE
  lngtool.py dump FILE.lng                 print the file as UTF-8

Sections keep their order; new sections and keys are appended. Several people may run it at
once: every change holds a lock on the file for its read-modify-write.
"""
import fcntl
import os
import sys


def trim(text):
    # As the program reads them: only blanks and tabs; a non-breaking space is text.
    return text.strip(' \t')


def parse(text):
    sections = []  # [name, [[key, value], ...]]
    current = None
    for raw in text.split('\n'):
        line = trim(raw.rstrip('\r'))
        if not line or line.startswith(';'):
            continue
        if line.startswith('['):
            name = trim(line[1:line.index(']')])
            current = next((s for s in sections if s[0].lower() == name.lower()), None)
            if current is None:
                current = [name, []]
                sections.append(current)
            continue
        if '=' in line and current is not None:
            key, value = line.split('=', 1)
            current[1].append([trim(key), trim(value)])
    return sections


def render(sections):
    out = []
    for name, entries in sections:
        out.append('[%s]' % name)
        out.extend('%s=%s' % (k, v) for k, v in entries)
        out.append('')
    return '\r\n'.join(out)


def apply(sections, section, key, value):
    target = next((s for s in sections if s[0].lower() == section.lower()), None)
    if target is None:
        target = [section, []]
        sections.append(target)
    for entry in target[1]:
        if entry[0].lower() == key.lower():
            entry[1] = value
            return
    target[1].append([key, value])


def change(path, edits):
    with open('/tmp/' + os.path.basename(path) + '.lock', 'w') as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            with open(path, 'rb') as f:
                sections = parse(f.read().decode('cp1252'))
        except FileNotFoundError:
            sections = []
        for section, key, value in edits:
            value.encode('cp1252')  # fails loudly on a character the code page lacks
            apply(sections, section, key, value)
        with open(path, 'wb') as f:
            f.write(render(sections).encode('cp1252'))


def main(argv):
    if len(argv) >= 3 and argv[1] == 'merge':
        with open(argv[3], encoding='utf-8') as f:
            fragment = parse(f.read())
        change(argv[2], [(s, k, v) for s, entries in fragment for k, v in entries])
    elif len(argv) == 6 and argv[1] == 'set':
        change(argv[2], [(argv[3], argv[4], argv[5])])
    elif len(argv) == 3 and argv[1] == 'dump':
        with open(argv[2], 'rb') as f:
            sys.stdout.write(f.read().decode('cp1252').replace('\r\n', '\n'))
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
