#!/usr/bin/env python3
"""Fails on an include under src/ that goes against the order of the libraries."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# A third-party header, and the only folder that may include it.
CONFINED = {
    r"SDL|EGL/|curl/": "platform/",
    r"GLES": "render/gpu/",
    r"lua|Luau/": "script/",
}
# Third-party headers that stay out of our own headers.
SOURCES_ONLY = (r"SDL|EGL/|curl/|fmt/|nlohmann/|sodium|blake3|zstd|lz4|xxhash|md5|png|jpeg|ft2build|sndfile|"
                r"mpg123|ogg/|vorbis/|tiny_obj")


def read_order():
    """Maps each library to all that it may include, itself among them."""
    order = {}
    for call in re.findall(r"^tarnel_library\((.*?)\)", (SOURCES / "CMakeLists.txt").read_text(), re.M | re.S):
        name, *uses = [word for word in call.split("LINKS")[0].split() if word != "USES"]
        order[name] = {name}.union(*(order[used] for used in uses))
    return order


def objection(order, file, header):
    library, included = file.split("/")[0], header.split("/")[0]
    if included in order:
        return None if included in order[library] else f"{library} may not include {included}"
    if included == "..":
        return "includes are written from src/"
    for pattern, folder in CONFINED.items():
        if re.match(pattern, header) and not file.startswith(folder):
            return f"only {folder} may include {header}"
    if file.endswith(".h") and re.match(SOURCES_ONLY, header):
        return f"{header} belongs in a source file"
    return None


def main():
    order = read_order()
    clean = True
    for path in sorted([*SOURCES.glob("*/**/*.h"), *SOURCES.glob("*/**/*.cpp")]):
        file = path.relative_to(SOURCES).as_posix()
        for number, line in enumerate(path.read_text().splitlines(), 1):
            include = re.match(r'\s*#\s*include\s*[<"](.+?)[>"]', line)
            if include and (text := objection(order, file, include[1])):
                print(f"src/{file}:{number}: {text}")
                clean = False
    return 0 if clean else 1


if __name__ == "__main__":
    sys.exit(main())
