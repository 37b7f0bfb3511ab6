"""Fails when a text of the string tables lacks a language, or holds another language's wording."""

import re
import sys
from pathlib import Path

ROOT = Path(sys.argv[1])
sys.path.insert(0, str(ROOT / "cmake"))
from compile_texts import read_table

HANGUL = re.compile("[\uac00-\ud7a3]")
HAN = re.compile("[\u4e00-\u9fff]")
SENTENCE = re.compile("[a-z]{3,} [a-z]{3,}")


def offences():
    for table in sorted((ROOT / "resources" / "texts").glob("*.tsv")):
        for text in read_table(table):  # which itself refuses a row with fewer than three wordings
            english, korean, chinese = text.wordings
            untranslated = SENTENCE.search(english) and not (HANGUL.search(korean) and HAN.search(chinese))
            if untranslated or HANGUL.search(chinese):
                yield f"{table.name}: text {text.number} lacks a language"


sys.exit("\n".join(offences()) or None)
