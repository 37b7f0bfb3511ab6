"""Turns the string tables of resources/texts into headers of named constants and Qt translation sources.

Usage: compile_texts.py OUTPUT_FOLDER TABLE...
"""

import re
import sys
from pathlib import Path
from typing import NamedTuple
from xml.sax.saxutils import escape

LANGUAGES = ("en", "ko", "zh")
ROW = re.compile(r"(\d+)\t([A-Z]\w*)" + r'\t"([^\t]+)"' * len(LANGUAGES))


class Text(NamedTuple):
    number: int
    name: str
    wordings: tuple


def read_table(path):
    for place, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        row = ROW.fullmatch(line)
        if not row:
            sys.exit(f"{path}:{place}: expected a number, a name, and a quoted text in each of {LANGUAGES}")
        number, name, *wordings = row.groups()
        if len({frozenset(re.findall(r"%\d", wording)) for wording in wordings}) != 1:
            sys.exit(f"{path}:{place}: the languages differ in their placeholders")
        yield Text(int(number), name, tuple(wordings))


def require_unique(values):
    seen = set()
    for value in values:
        if value in seen:
            sys.exit(f"two texts share the number or name {value}")
        seen.add(value)


def header(table, texts):
    constants = "".join(f'inline constexpr TextId {t.name}{{{t.number}}}; // "{t.wordings[0]}"\n' for t in texts)
    return (f'// Generated from {table.name}.\n#pragma once\n\n#include "platform/text.h"\n\n'
            f"namespace fenro::Text {{\n{constants}}}\n")


def translation(language, texts):
    def message(text):
        wording = escape(text.wordings[LANGUAGES.index(language)].replace("\\n", "\n"))
        return f'<message id="{text.number}"><source/><translation>{wording}</translation></message>\n'

    return (f'<?xml version="1.0" encoding="utf-8"?>\n<TS version="2.1" language="{language}"><context><name/>\n'
            f'{"".join(map(message, texts))}</context></TS>\n')


def write_if_changed(path, content):
    """An untouched header spares its users a recompilation."""
    if not path.exists() or path.read_text(encoding="utf-8") != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")


def main(output, *paths):
    tables = {path: list(read_table(path)) for path in paths}
    texts = [text for table in tables.values() for text in table]
    require_unique([text.number for text in texts] + [text.name for text in texts])
    for path, table in tables.items():
        write_if_changed(output / "texts" / f"{path.stem}.h", header(path, table))
    for language in LANGUAGES:
        write_if_changed(output / f"{language}.ts", translation(language, texts))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
