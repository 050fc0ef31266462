"""Writes the C examples of the library's documentation as one C program, so that the tests
compile them with every warning as an error and run them: an example that no longer compiles,
or that prints a number with %s, fails the build instead of the reader who copies it.

The examples are the indented code of nonet.h's opening comment (lines " *     code" after
a blank comment line; blank comment lines inside an example belong to it) and every ```c block of README.md. Each becomes
a function of its own; #include lines go to the top of the file; main() calls them in order.

usage: doc_examples.py NONET_H README_MD OUTPUT_C
"""
import re
import sys

HEADER_CODE = re.compile(r"^ \*     (.*)$")
HEADER_BLANK = re.compile(r"^ \*\s*$")


def header_examples(text):
    """As in Markdown, code starts after a blank line: the deeper lines of a list of words
    that follow their word are text."""
    opening = text[: text.index("*/")]
    examples, current, blanks, after_blank = [], [], 0, False
    for line in opening.splitlines():
        code = HEADER_CODE.match(line)
        if code and (current or after_blank):
            current += [""] * blanks + [code.group(1)]
            blanks = 0
        elif HEADER_BLANK.match(line):
            blanks += 1 if current else 0
        elif current:
            examples.append(current)
            current, blanks = [], 0
        after_blank = HEADER_BLANK.match(line) is not None
    if current:
        examples.append(current)
    return examples


def readme_examples(text):
    return [block.splitlines() for block in re.findall(r"^```c\n(.*?)^```$", text, re.S | re.M)]


def program(examples):
    includes = ["#include <stdio.h>", "#include <string.h>", "#include <nonet.h>"]
    functions, calls = [], []
    for number, (source, lines) in enumerate(examples, 1):
        body = []
        for line in lines:
            if line.startswith("#include"):
                if line not in includes:
                    includes.append(line)
            else:
                body.append(f"    {line}" if line else "")
        functions.append(f"/* {source} */\nstatic void example{number}(void) {{\n" + "\n".join(body) + "\n}\n")
        calls.append(f"    example{number}();")
    return "\n".join(includes) + "\n\n" + "\n".join(functions) + "\nint main(void) {\n" + "\n".join(calls) + "\n    return 0;\n}\n"


def main():
    header_path, readme_path, output_path = sys.argv[1:4]
    with open(header_path, encoding="utf-8") as f:
        examples = [("nonet.h", lines) for lines in header_examples(f.read())]
    with open(readme_path, encoding="utf-8") as f:
        examples += [("README.md", lines) for lines in readme_examples(f.read())]
    if not any(source == "nonet.h" for source, _ in examples) or not any(source == "README.md" for source, _ in examples):
        sys.exit("doc_examples.py: no example found in nonet.h or README.md")
    with open(output_path, "w", encoding="utf-8") as f:
        f.write(program(examples))


if __name__ == "__main__":
    main()
