#!/usr/bin/env python3
"""Reads the public headers of one shared library and writes the C++ table of the hostile
sweep: every exported prototype with what its header comment says about each parameter
(HEADER_COMMENTS.md describes the form).

    generate.py --library NAME --out-dir DIR --list functions.txt header.h...
    generate.py --check-exports LIBRARY.so functions.txt

The first form writes DIR/NAME_calls.cpp (the library's table: one call per header) and
DIR/NAME_calls_<header>.cpp for each header (that header's functions, one function of its
own), so that the compiler handles one header at a time.

The first form never fails on what a header says: a line it cannot use becomes a problem
that the sweep reports as a failure, so a header mistake shows as a failing test, not as a
broken build. The second form fails when the library exports a function that the headers'
prototypes, as read here, do not name.
"""

import argparse
import os
import re
import subprocess
import sys

EXPORT_MACRO = "STATION_EXPORT"
DIRECTIONS = {"in": "in", "out": "out", "in/out": "inout"}
PARAM_LINE = re.compile(
    r"^(?:/\*+|\*+)?\s*"
    r"(?P<names>[A-Za-z_]\w*(?:\s*,\s*[A-Za-z_]\w*)*)\s*:\s*"
    r"(?P<dir>in/out|in|out)(?=\s*(?:$|,|;|\*/))(?P<rest>.*)$")
ROOM = re.compile(r"^room\s+(?P<expr>.+?)(?:\s+(?P<unit>bytes?|chars?|characters?|values?|records?))?$")
READS = re.compile(r"^reads at most\s+(?P<expr>.+?)(?:\s+(?:bytes?|chars?|characters?))?$")
EXAMPLE = re.compile(r"^e\.g\.\s+(?P<value>.+)$")
# Facts for people: every pointer gets null unless it is "not null", and a pointer to an
# incomplete type gets the fixture's handles, whatever the line says.
INFORMATIVE = re.compile(r"^(count|index)(\s+of\s+.+)?$|^may be null$|^handle$")


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def scan(text):
    """Comments and exported prototypes of a header, in file order."""
    events = []
    i = 0
    n = len(text)
    while i < n:
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            events.append(("comment", line_of(text, i), text[i:end]))
            i = end
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            events.append(("comment", line_of(text, i), "/*" + text[i + 2:end] + "*/"))
            i = end
        elif text.startswith(EXPORT_MACRO, i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")) \
                and not (text[i + len(EXPORT_MACRO):i + len(EXPORT_MACRO) + 1].isalnum()
                         or text[i + len(EXPORT_MACRO):i + len(EXPORT_MACRO) + 1] == "_"):
            end = text.find(";", i)
            end = n if end < 0 else end + 1
            events.append(("prototype", line_of(text, i), text[i:end]))
            i = end
            # A comment behind the prototype on its own line belongs to it (no new group).
            m = re.match(r"[ \t]*/\*.*?\*/", text[i:], flags=re.S)
            if m and "\n" not in text[i:i + m.end()]:
                i += m.end()
        elif text.startswith("#", i) and (i == 0 or text[i - 1] == "\n"):
            # A preprocessor line (the export macro's own definition among them).
            end = i
            while True:
                end = text.find("\n", end)
                if end < 0 or text[end - 1] != "\\":
                    break
                end += 1
            comment = text.find("/*", i, n if end < 0 else end)
            i = n if end < 0 else end
            if comment >= 0:
                i = comment
        else:
            i += 1
    return events


def split_params(inside):
    params, depth, start = [], 0, 0
    for k, c in enumerate(inside):
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c == "," and depth == 0:
            params.append(inside[start:k])
            start = k + 1
    params.append(inside[start:])
    return [" ".join(p.split()) for p in params]


QUALIFIERS = {"const", "volatile", "struct", "enum", "union", "unsigned", "signed"}
BUILTIN_TYPES = {"void", "char", "short", "int", "long", "float", "double", "_Bool"}


def param_name(param, index):
    """The name of a parameter declaration; argN for an unnamed one."""
    fn = re.search(r"\(\s*\*\s*([A-Za-z_]\w*)\s*\)", param)
    if fn:
        return fn.group(1)
    m = re.search(r"([A-Za-z_]\w*)\s*(\[[^\]]*\])?$", param)
    if m and m.group(1) not in BUILTIN_TYPES and m.group(1) not in QUALIFIERS:
        before = param[:m.start(1)].replace("*", " ").split()
        if any(word not in QUALIFIERS for word in before):
            return m.group(1)
    return "arg%d" % (index + 1)


def parse_prototype(text):
    body = " ".join(text[len(EXPORT_MACRO):].split()).rstrip(";").strip()
    m = re.match(r"^(?P<ret>.*?)\b(?P<name>[A-Za-z_]\w*)\s*\((?P<params>.*)\)$", body)
    if not m:
        return None
    inside = m.group("params").strip()
    params = [] if inside in ("", "void") else split_params(inside)
    return m.group("name"), m.group("ret").strip(), [(param_name(p, k), p) for k, p in enumerate(params)]


def note_lines(comment):
    """The parameter lines of a comment: (line offset, [names], direction, facts text)."""
    found = []
    for k, raw in enumerate(comment.split("\n")):
        line = raw.strip()
        if line.endswith("*/"):
            line = line[:-2].rstrip()
        m = PARAM_LINE.match(line)
        if not m:
            continue
        names = [s.strip() for s in m.group("names").split(",")]
        rest = m.group("rest").split(";", 1)[0].strip()
        if rest.startswith(","):
            rest = rest[1:].strip()
        found.append((k, names, m.group("dir"), rest))
    return found


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Note:
    def __init__(self, line, direction, facts):
        self.line = line
        self.direction = DIRECTIONS[direction]
        self.facts = [f.strip() for f in split_params(facts)] if facts else []


def room_lambda(expr, param_index):
    """A C++ lambda for a room expression over the parameters: a parameter's name stands
    for its value, *name for the value it points to on entry."""
    tokens = re.findall(r"\s*([A-Za-z_]\w*|0[xX][0-9a-fA-F]+|\d+|\S)", expr)
    if "".join(tokens) != "".join(expr.split()):
        raise ValueError("room '%s' cannot be read" % expr)
    out, previous, k = [], None, 0
    while k < len(tokens):
        t = tokens[k]
        if t == "*" and (previous is None or previous in "(+-*/"):
            name = tokens[k + 1] if k + 1 < len(tokens) else ""
            if name not in param_index:
                raise ValueError("*%s is not a parameter" % name)
            out.append("a.count(%d)" % param_index[name])
            previous, k = name, k + 2
            continue
        if re.fullmatch(r"[A-Za-z_]\w*", t) and t in param_index and (k + 1 >= len(tokens) or tokens[k + 1] != "("):
            out.append("a.count(%d)" % param_index[t])
        elif re.fullmatch(r"[A-Za-z_]\w*|0[xX][0-9a-fA-F]+|\d+|[-+*/()]", t):
            out.append(t)
        else:
            raise ValueError("room '%s' holds '%s'; use names, numbers, + - * / ( ), sizeof and fabs" % (expr, t))
        previous, k = t, k + 1
    return "[](const ::sweep::Args& a) -> double { (void)a; return static_cast<double>(%s); }" % " ".join(out)


def note_initializer(note, param_index, problems, where):
    fields = {"dir": "::sweep::Dir::%s" % note.direction, "line": str(note.line)}
    for fact in note.facts:
        low = fact.lower()
        flags = {"text": "text", "text list": "textList", "not null": "notNull", "session": "session"}
        try:
            if low in flags:
                fields[flags[low]] = "true"
            elif INFORMATIVE.match(low):
                pass
            elif ROOM.match(fact):
                m = ROOM.match(fact)
                fields["room"] = room_lambda(m.group("expr"), param_index)
                unit = m.group("unit") or "bytes"
                if unit.startswith("value") or unit.startswith("record"):
                    fields["roomInValues"] = "true"
            elif READS.match(fact):
                fields["readsAtMost"] = room_lambda(READS.match(fact).group("expr"), param_index)
            elif EXAMPLE.match(fact):
                value = EXAMPLE.match(fact).group("value").strip()
                if value.startswith('"') and value.endswith('"'):
                    fields["exampleText"] = value
                elif re.fullmatch(r"-?(0x[0-9a-fA-F]+|\d+)", value):
                    fields["exampleNumber"] = value
                    fields["hasExample"] = "true"
                else:
                    raise ValueError("e.g. takes a number or a quoted text, not '%s'" % value)
            else:
                raise ValueError("unknown fact '%s'" % fact)
        except ValueError as error:
            problems.append("%s: %s" % (where, error))
    # Designated initializers follow the declaration order of sweep::Note.
    order = ["dir", "text", "textList", "notNull", "session", "room", "roomInValues",
             "readsAtMost", "exampleText", "exampleNumber", "hasExample", "line"]
    return "::sweep::Note{" + ", ".join(".%s = %s" % (k, fields[k]) for k in order if k in fields) + "}"


def generate(headers):
    functions = []   # (header name, line, name, ret, params, notes-per-param)
    problems = []
    for path in headers:
        header = os.path.basename(path)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        events = scan(text)
        file_notes, group_notes, first = {}, {}, True
        used = set()
        declared = []
        for kind, line, content in events:
            if kind == "comment":
                notes = {}
                for offset, names, direction, facts in note_lines(content):
                    for name in names:
                        notes[name] = Note(line + offset, direction, facts)
                if first:
                    file_notes = notes
                    group_notes = {}
                else:
                    group_notes = notes
                declared.append(notes)
                first = False
                continue
            first = False
            parsed = parse_prototype(content)
            if parsed is None:
                problems.append("%s:%d: cannot read this exported prototype" % (header, line))
                continue
            name, ret, params = parsed
            names = [p[0] for p in params]
            applied = []
            for pname in names:
                note = group_notes.get(pname) or file_notes.get(pname)
                if note is not None:
                    used.add(id(note))
                applied.append(note)
            functions.append((header, line, name, ret, params, applied))
        for notes in declared:
            for pname, note in notes.items():
                if id(note) not in used:
                    problems.append("%s:%d: '%s' is no parameter of a prototype that this line applies to"
                                    % (header, note.line, pname))
    return functions, problems


def header_function(header):
    """The C++ name of the function that adds one header's functions to the table."""
    return "addCalls_" + re.sub(r"\W", "_", os.path.splitext(header)[0])


def table_file(out_dir, library, header=None):
    suffix = "" if header is None else "_" + os.path.splitext(header)[0]
    return os.path.join(out_dir, "%s_calls%s.cpp" % (library, suffix))


def write_file(path, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def write_tables(library, headers, functions, problems, out_dir):
    banner = "// Generated by hostile_sweep/generate.py from the public headers of %s; do not edit." % library
    names = [os.path.basename(path) for path in headers]
    for header in names:
        # Every header of the library: a room may name a type of another one.
        lines = [banner, "#include \"sweep.hpp\""] + ["#include \"%s\"" % h for h in names] + [
                 "", "namespace sweep {", "", "void %s([[maybe_unused]] std::vector<Function>& out) {" % header_function(header)]
        for fn_header, line, name, ret, params, applied in functions:
            if fn_header != header:
                continue
            index = {p[0]: k for k, p in enumerate(params)}
            notes = []
            for (pname, _), note in zip(params, applied):
                where = "%s:%d: %s: %s" % (header, note.line if note else line, name, pname)
                if note:
                    notes.append(note_initializer(note, index, problems, where))
                elif pname == "instrSession":  # the driver's session parameter
                    notes.append("::sweep::Note{.session = true}")
                else:
                    notes.append("::sweep::Note{}")
            quoted = ", ".join(cpp_string(p[0]) for p in params)
            lines.append("    out.push_back(::sweep::describe(&%s, %s, %s, %d, {%s},\n"
                         "                                    {%s}));" % (
                             name, cpp_string(name), cpp_string(header), line, quoted,
                             ",\n                                     ".join(notes)))
        lines += ["}", "", "}  // namespace sweep", ""]
        write_file(table_file(out_dir, library, header), lines)
    lines = [banner, "#include \"sweep.hpp\"", "", "namespace sweep {", ""]
    lines += ["void %s(std::vector<Function>& out);" % header_function(h) for h in names]
    lines += ["", "const Library& library() {", "    static const Library lib = [] {",
              "        Library made{%s, {}, {" % cpp_string(library)]
    lines += ["            %s," % cpp_string(problem) for problem in problems]
    lines += ["        }};"]
    lines += ["        %s(made.functions);" % header_function(h) for h in names]
    lines += ["        return made;", "    }();", "    return lib;", "}", "", "}  // namespace sweep", ""]
    write_file(table_file(out_dir, library), lines)


def check_exports(library_file, listed):
    with open(listed, encoding="utf-8") as f:
        swept = {line.split()[0] for line in f if line.strip()}
    output = subprocess.run(["nm", "-D", "--defined-only", "--extern-only", library_file],
                            check=True, capture_output=True, text=True).stdout
    exported = set()
    for line in output.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[1] in ("T", "W", "i"):
            name = parts[2].split("@")[0]
            if name.startswith("_Z") or name in ("_init", "_fini"):
                continue
            exported.add(name)
    missing = sorted(exported - swept)
    if missing:
        print("%s exports %d functions that the sweep does not call (is each declared with %s in a"
              " public header, in a form generate.py reads?): %s"
              % (library_file, len(missing), EXPORT_MACRO, " ".join(missing)))
        return 1
    print("%s: all %d exported functions are swept" % (os.path.basename(library_file), len(exported)))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--library")
    parser.add_argument("--out-dir")
    parser.add_argument("--list")
    parser.add_argument("--check-exports", nargs=2, metavar=("LIBRARY", "LIST"))
    parser.add_argument("headers", nargs="*")
    args = parser.parse_args()
    if args.check_exports:
        return check_exports(*args.check_exports)
    headers = sorted(args.headers)
    functions, problems = generate(headers)
    write_tables(args.library, headers, functions, problems, args.out_dir)
    with open(args.list, "w", encoding="utf-8") as f:
        for header, line, name, *_ in functions:
            f.write("%s %s:%d\n" % (name, header, line))
    for problem in problems:
        print("hostile sweep: %s" % problem, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
