"""Fails when a folder of src/ includes a header of a folder that does not come before it."""

import re
import sys
from pathlib import Path

LAYERS = [
    {"texts"},
    {"platform"},
    {"common"},
    {"tripdb"},
    {"pack", "graph", "registers"},
    {"print", "cardio"},
    {"views"},
    {"analysis"},
    {"statistics", "evaluation", "fuel", "maintenance", "exchange"},
    {"shell"},
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}


def offences(root):
    for path in sorted([*root.rglob("*.cpp"), *root.rglob("*.h")]):
        folder = path.relative_to(root).parts[0]
        for used in re.findall(r'^#include "(\w+)/', path.read_text(encoding="utf-8"), re.MULTILINE):
            if used != folder and RANK[used] >= RANK[folder]:
                yield f"{path}: {folder} may not use {used}"


sys.exit("\n".join(offences(Path(sys.argv[1]))) or None)
