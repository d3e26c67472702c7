#!/usr/bin/env python3
"""Fails on code under src/ that writes to standard output or standard error other than through base::print.

Every line that the client shows goes through base/print.cpp, which blanks the control characters that a
stranger's text may hold. A write that went around it would let such a text steer the terminal again.
With --self-test it checks itself on a few lines of its own instead.
"""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# The one file that writes to the streams.
ALLOWED = {"base/print.cpp"}

# Every kind of file that a C or C++ compiler reads, so that a new kind of source cannot slip past.
COMPILED = re.compile(r".*\.(?:c|cc|cpp|cxx|h|hh|hpp|hxx|inc|ipp|m|mm)(?:\.in)?")

C_WRITERS = (r"printf|vprintf|fprintf|vfprintf|dprintf|vdprintf|wprintf|vwprintf|fwprintf|vfwprintf|"
             r"puts|fputs|putchar|putc|fputc|fputws|fputwc|putwc|putwchar|perror|herror|psignal|psiginfo|"
             r"fwrite|fwrite_unlocked|fputs_unlocked|putc_unlocked|putchar_unlocked|fputc_unlocked")

# Patterns over the code with its comments and string literals blanked.
IN_CODE = [
    (r"\b(?:std::)?w?(?:cout|cerr|clog)\b", "the standard streams of <iostream>"),
    (rf"\b(?:std::|__builtin_)?(?:{C_WRITERS})\s*\(", "a C stream writer"),
    (r"\b(?:std|fmt)::(?:print|println|vprint\w*|printf|fprintf|vfprintf)\b", "a formatting printer"),
    (r"\b(?:stdout|stderr|STDOUT_FILENO|STDERR_FILENO)\b", "a standard stream"),
    (r"\b(?:write|writev|pwrite|pwritev2?|send|sendmsg|sendfile|fdopen|dup)\s*\(\s*[12]\s*[,)]",
     "a write to descriptor 1 or 2, or a stream or copy of it"),
    (r"\bdup[23]\s*\([^,()]*,\s*[12]\s*[,)]", "another descriptor put in place of 1 or 2"),
    (r"\b(?:SYS|__NR)_(?:p?writev?\w*|sendfile\w*)\b", "a raw system call that writes"),
    (r"#\s*include\s*<(?:iostream|print|err\.h|error\.h)>", "a header whose functions print"),
    (r"\b(?:std::)?(?:system|popen|fork|vfork|posix_spawnp?|exec[lv]p?e?)\s*\(",
     "a child process, which would write to the terminal that it inherits"),
]
# Patterns over the code with only its comments blanked.
IN_TEXT = [
    (r"/dev/(?:stdout|stderr|tty\w*|console|pts/)|/(?:dev|proc/self)/fd/[12]\b", "a path to the terminal"),
]
# Buffering a stream is no write to it.
SETTING_UP = r"\bsetvbuf\s*\(\s*(?:stdout|stderr)\b"

LITERAL = re.compile(r'R"([^()\\\s]{0,16})\((?:.|\n)*?\)\1"|"(?:\\.|[^"\\\n])*"|(?<!\w)\'(?:\\.|[^\'\\\n])+\'')
COMMENT = re.compile(r"//[^\n]*|/\*(?:.|\n)*?\*/")
SPLIT = re.compile("|".join(f"(?:{pattern.pattern})" for pattern in (LITERAL, COMMENT)))


def blanked(match):
    """The match with everything but its line feeds turned to blanks, so that line numbers stay."""
    return re.sub(r"[^\n]", " ", match[0])


def without(text):
    """The text without its comments, and the text without its comments and literals."""
    commentless = SPLIT.sub(lambda m: blanked(m) if m[0].startswith("/") else m[0], text)
    code = SPLIT.sub(blanked, text)
    return commentless, code


def objections(text):
    """(line number, what) for each write around the printer."""
    commentless, code = without(text)
    code = re.sub(SETTING_UP, lambda m: blanked(m), code)
    found = {}
    for patterns, subject in ((IN_CODE, code), (IN_TEXT, commentless)):
        for number, line in enumerate(subject.splitlines(), 1):
            for pattern, what in patterns:
                if re.search(pattern, line):
                    found.setdefault(number, what)
    return sorted(found.items())


# Lines, and whether each is a write around the printer.
SELF_TEST = {
    'std::cout << "x";': True,
    "fprintf(stderr, \"%s\", text);": True,
    "std::fwrite(line.data(), 1, line.size(), file);": True,
    "::write(2, bytes, size);": True,
    "write(STDOUT_FILENO, bytes, size);": True,
    "std::println(\"{}\", x);": True,
    "fmt::print(\"{}\", x);": True,
    "puts(text);": True,
    "#include <iostream>": True,
    'open("/dev/tty", O_WRONLY);': True,
    "const int out = fileno(stdout);": True,
    "std::fprintf(stderr, \"%s\", text);": True,
    "fputc('x', stderr);": True,
    "dprintf(2, \"%s\", text);": True,
    "std::FILE* out = stderr;": True,
    "std::FILE* out = fdopen(2, \"w\");": True,
    "const int copy = dup(1);": True,
    "dup2(pipe_end, 2);": True,
    "syscall(SYS_write, 2, bytes, size);": True,
    'open("/dev/fd/2", O_WRONLY);': True,
    'open("/dev/pts/0", O_WRONLY);': True,
    "herror(\"lookup\");": True,
    "std::system(command.c_str());": True,
    "execvp(program, arguments);": True,
    # Not writes to a standard stream.
    "std::setvbuf(stdout, nullptr, _IOLBF, 0);": False,
    'base::print("printf(x)");': False,
    "// std::cout is not used here": False,
    "/* fprintf(stderr, x) */ int y = 0;": False,
    "std::snprintf(buffer, size, \"%d\", n);": False,
    "log.write(Level::Info, text);": False,
    "stream.write(bytes, now);": False,
    "dup2(from, to);": False,
    "const AudioSystem system;": False,
    "::write(file.get(), bytes, size);": False,
    'open("/dev/fd/3", O_WRONLY);': False,
    "const auto text = fmt::format(\"{}\", x);": False,
    "const int n = 1'000; fprintf(stderr, x); const int m = 2'000;": True,
    'const char* s = R"(std::cout << x)";': False,
}


def self_test():
    wrong = [line for line, objects in SELF_TEST.items() if bool(objections(line)) != objects]
    for line in wrong:
        print(f"check_output.py: misjudges {line}")
    return 1 if wrong else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    clean = True
    for path in sorted(path for path in SOURCES.rglob("*") if COMPILED.fullmatch(path.name)):
        file = path.relative_to(SOURCES).as_posix()
        if file in ALLOWED:
            continue
        for number, what in objections(path.read_text()):
            print(f"src/{file}:{number}: {what}; the terminal is written only through base::print")
            clean = False
    return 0 if clean else 1


if __name__ == "__main__":
    sys.exit(main())
