#!/usr/bin/env python3
"""Works on Qt Linguist .ts files without Qt Linguist.

  tstool.py list FILE [--all] [--json]     messages still to translate
  tstool.py apply FILE INPUT... [--overwrite] [--force]
                                           fill translations from JSON/TSV
  tstool.py check FILE...                  fail on unfinished or broken ones
  tstool.py stats FILE...                  totals per file
  tstool.py sync --from TEMPLATE [--language LANG] FILE...
  tstool.py drift FILE... --phrases PHR...  fail where FILE and phrase books differ
  tstool.py phrases FILE... --phrases PHR...
                                           rewrite phrase books from FILE
                                           give FILE the template's messages

Files are written in lupdate's own layout, so a later lupdate run changes
nothing but what it must. Input formats for apply are described in
scripts/README.md.
"""

import argparse
import json
import os
import re
import sys
from collections import Counter
import xml.etree.ElementTree as ET

ANY = "*"

# How many plural forms Qt's rules give a language (as lupdate writes them);
# sync uses it for plural messages new to a file.
PLURAL_FORMS = {"ar": 6, "ja": 1, "ru": 3, "tr": 1, "zh_TW": 1}

# ---------------------------------------------------------------- reading


def _text_of(elem):
    """Text of an element, with lupdate's <byte value="x.."/> escapes."""
    parts = [elem.text or ""]
    for child in elem:
        if child.tag == "byte":
            value = child.get("value", "")
            code = int(value[1:], 16) if value.startswith("x") else int(value)
            parts.append(chr(code))
        parts.append(child.tail or "")
    return "".join(parts)


class Message:
    def __init__(self, context, elem):
        self.context = context
        self.elem = elem

    def _child(self, tag):
        return self.elem.find(tag)

    def _child_text(self, tag):
        child = self._child(tag)
        return _text_of(child) if child is not None else ""

    @property
    def source(self):
        return self._child_text("source")

    @property
    def comment(self):
        return self._child_text("comment")

    @property
    def extracomment(self):
        return self._child_text("extracomment")

    @property
    def numerus(self):
        return self.elem.get("numerus") == "yes"

    @property
    def translation_elem(self):
        t = self._child("translation")
        if t is None:
            t = ET.SubElement(self.elem, "translation", {"type": "unfinished"})
        return t

    @property
    def kind(self):
        return self.translation_elem.get("type", "")

    @property
    def live(self):
        return self.kind not in ("vanished", "obsolete")

    @property
    def finished(self):
        return self.kind == ""

    def forms(self):
        t = self.translation_elem
        if self.numerus:
            return [_text_of(f) for f in t.findall("numerusform")]
        return [_text_of(t)]

    def form_count(self):
        return len(self.translation_elem.findall("numerusform")) if self.numerus else 1

    def set_forms(self, forms):
        t = self.translation_elem
        if self.numerus:
            for old in list(t):
                t.remove(old)
            t.text = None
            for f in forms:
                ET.SubElement(t, "numerusform").text = f
        else:
            for old in list(t):
                t.remove(old)
            t.text = forms[0]
        if "type" in t.attrib:
            del t.attrib["type"]

    def key(self):
        return (self.context, self.source, self.comment)


class TsFile:
    def __init__(self, path):
        self.path = path
        self.tree = ET.parse(path)
        self.root = self.tree.getroot()
        if self.root.tag != "TS":
            raise SystemExit(f"{path}: not a .ts file")

    @property
    def language(self):
        return self.root.get("language", "")

    def messages(self, live_only=True):
        out = []
        for ctx in self.root.findall("context"):
            name = ctx.findtext("name") or ""
            for m in ctx.findall("message"):
                msg = Message(name, m)
                if msg.live or not live_only:
                    out.append(msg)
        return out

    def save(self, path=None):
        with open(path or self.path, "w", encoding="utf-8", newline="\n") as f:
            f.write(serialize(self.root))


# ---------------------------------------------------------------- writing
# The same escaping and indentation as lupdate, so that its next run is a
# no-op for the messages touched here.


def _protect(text):
    out = []
    for ch in text:
        c = ord(ch)
        if ch == '"':
            out.append("&quot;")
        elif ch == "&":
            out.append("&amp;")
        elif ch == ">":
            out.append("&gt;")
        elif ch == "<":
            out.append("&lt;")
        elif ch == "'":
            out.append("&apos;")
        elif (c < 0x20 or (c > 0x7F and ch.isspace())) and ch not in "\n\t":
            out.append("&#x%x;" % c)
        else:
            out.append(ch)
    return "".join(out)


def _attrs(elem):
    return "".join(f' {k}="{_protect(v)}"' for k, v in elem.attrib.items())


def _write(elem, indent, out):
    pad = " " * indent
    children = [c for c in elem if c.tag != "byte"]
    if elem.tag == "location" and not children and not (elem.text or ""):
        out.append(f"{pad}<location{_attrs(elem)}/>\n")
    elif children:
        out.append(f"{pad}<{elem.tag}{_attrs(elem)}>\n")
        for child in children:
            _write(child, indent + 4, out)
        out.append(f"{pad}</{elem.tag}>\n")
    else:
        out.append(f"{pad}<{elem.tag}{_attrs(elem)}>{_protect(_text_of(elem))}</{elem.tag}>\n")


def serialize(root):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n', "<!DOCTYPE TS>\n",
           f"<TS{_attrs(root)}>\n"]
    for child in root:
        _write(child, 0, out)
    out.append("</TS>\n")
    return "".join(out)


# ---------------------------------------------------------------- checks

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")
TAG = re.compile(r"</?(a|b|big|body|br|center|code|div|em|font|h[1-6]|head|hr|html|i|img|li|"
                 r"nobr|ol|p|pre|qt|s|small|span|strong|sub|sup|table|td|th|tr|tt|u|ul)"
                 r"\b[^<>]*>", re.IGNORECASE)
ACCEL = re.compile(r"&(?!&)(?=[^\s;])")
ENTITY = re.compile(r"&[a-zA-Z]+;|&#[0-9]+;")
COLONS = (":", "：")


FRENCH_SPACE = re.compile(r" [:;!?»]|« ")


def _accelerators(text):
    return len(ACCEL.findall(ENTITY.sub("", text.replace("&&", ""))))


def problems(reference, forms, numerus):
    """Errors and warnings for translated forms of an English reference text."""
    errors, warnings = [], []
    if not forms or any(f == "" for f in forms):
        errors.append("empty translation")
        return errors, warnings
    # A multiset: "%1 ... %1" needs both, and %L1 is not %1.
    want = Counter(PLACEHOLDER.findall(reference))
    for f in forms:
        have = Counter(PLACEHOLDER.findall(f))
        missing = sorted((want - have).elements())
        extra = sorted((have - want).elements())
        if numerus and missing == ["%n"]:
            warnings.append(f"a plural form without %n: {f!r}")
        elif missing:
            errors.append(f"lost {' '.join(missing)} in {f!r}")
        if extra:
            errors.append(f"added {' '.join(extra)} in {f!r}")
        if sorted(TAG.findall(reference)) != sorted(TAG.findall(f)):
            errors.append(f"HTML tags differ in {f!r}")
        if _accelerators(reference) and not _accelerators(f):
            warnings.append(f"no keyboard accelerator in {f!r}")
        if reference.rstrip().endswith(COLONS) and not f.rstrip().endswith(COLONS):
            warnings.append(f"no trailing colon in {f!r}")
        if reference.endswith("...") and not (f.endswith("...") or f.endswith("…")):
            warnings.append(f"no trailing ellipsis in {f!r}")
    return errors, warnings


# ---------------------------------------------------------------- English


def english_sibling(path):
    """language_de.ts -> language_en.ts in the same folder, if it exists."""
    folder, name = os.path.split(path)
    m = re.match(r"(.*_)([a-z]+)\.ts$", name)
    if not m or m.group(2) == "en":
        return None
    sibling = os.path.join(folder, m.group(1) + "en.ts")
    return sibling if os.path.exists(sibling) else None


def english_map(path):
    """(context, source, comment) -> English text, from the English file."""
    sibling = english_sibling(path)
    result = {}
    if sibling:
        for m in TsFile(sibling).messages():
            if m.finished and m.forms()[0]:
                result[m.key()] = m.forms()
    return result


def reference_of(msg, english):
    forms = english.get(msg.key())
    return forms[0] if forms else msg.source


# ---------------------------------------------------------------- inputs


def _unescape_tsv(field):
    out, i = [], 0
    while i < len(field):
        ch = field[i]
        if ch == "\\" and i + 1 < len(field):
            nxt = field[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def file_code(path):
    """language_de.ts -> "de"."""
    m = re.search(r"_([a-z]+)\.ts$", os.path.basename(path))
    return m.group(1) if m else ""


def load_phrasebook(path, code):
    """A phrase book: blocks of one "@ text" or "@[Context] text" line and
    "xx: translation" lines, one per language code; plural forms are
    separated by " || "."""
    entries = []
    head = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("@"):
                m = re.match(r"@(?:\[([^\]]+)\])? (.*)$", line)
                if not m:
                    raise SystemExit(f"{path}:{number}: want '@ text' or '@[Context] text'")
                head = (m.group(1) or ANY, _unescape_tsv(m.group(2)))
                continue
            m = re.match(r"([a-z]+): ?(.*)$", line)
            if not m or head is None:
                raise SystemExit(f"{path}:{number}: want 'code: translation' after an @ line")
            if m.group(1) == code:
                forms = [_unescape_tsv(x) for x in m.group(2).split(" || ")]
                entries.append((head[0], head[1], None, forms))
    return entries


def load_entries(path, code=""):
    """Entries as (context, source, comment or None, [forms])."""
    entries = []
    if path.endswith(".phr"):
        return load_phrasebook(path, code)
    with open(path, encoding="utf-8") as f:
        if path.endswith(".tsv"):
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                fields = [_unescape_tsv(x) for x in line.split("\t")]
                if len(fields) < 3:
                    raise SystemExit(f"{path}:{number}: want context, source, translation")
                entries.append((fields[0], fields[1], None, fields[2:]))
            return entries
        data = json.load(f)
    if isinstance(data, dict):
        for context, table in data.items():
            for source, tr in table.items():
                entries.append((context, source, None, tr if isinstance(tr, list) else [tr]))
    else:
        for e in data:
            tr = e.get("translation", "")
            entries.append((e.get("context", ANY), e["source"], e.get("comment"),
                            tr if isinstance(tr, list) else [tr]))
    return entries


# ---------------------------------------------------------------- commands


def cmd_list(args):
    ts = TsFile(args.file)
    english = english_map(args.file)
    rows = []
    for m in ts.messages():
        if m.finished and not args.all:
            continue
        row = {"context": m.context, "source": m.source}
        ref = reference_of(m, english)
        if ref != m.source:
            row["english"] = ref
        if m.comment:
            row["comment"] = m.comment
        if m.extracomment:
            row["extracomment"] = m.extracomment
        if m.numerus:
            row["numerus"] = m.form_count()
        if args.all:
            row["translation"] = m.forms() if m.numerus else m.forms()[0]
            row["finished"] = m.finished
        rows.append(row)
    if args.json:
        json.dump(rows, sys.stdout, ensure_ascii=False, indent=1)
        print()
        return 0
    for r in rows:
        line = f"{r['context']}\t{r['source']!r}"
        if "english" in r:
            line += f"\t= {r['english']!r}"
        if "comment" in r:
            line += f"\t[{r['comment']}]"
        if "numerus" in r:
            line += f"\t(numerus, {r['numerus']} forms)"
        if "translation" in r:
            line += f"\t-> {r['translation']!r}"
        print(line)
    print(f"# {len(rows)} message(s) in {args.file}", file=sys.stderr)
    return 0


NO_BREAK = "\u00a0\u202f"


def _normalise(text):
    # Odd spaces become plain ones, except the no-break spaces that French
    # puts before ":" ";" "!" "?" and inside guillemets.
    return "".join(" " if (ord(c) > 0x7F and c.isspace() and c not in NO_BREAK) else c for c in text)


def cmd_apply(args):
    ts = TsFile(args.file)
    english = english_map(args.file)
    table = {}
    for path in args.inputs:
        for context, source, comment, forms in load_entries(path, file_code(args.file)):
            table[(context, source, comment)] = [_normalise(f) for f in forms]
    applied, failed = 0, 0
    for m in ts.messages():
        if m.finished and not args.overwrite:
            continue
        ref = reference_of(m, english)
        forms = None
        for ctx in (m.context, ANY):
            for text in dict.fromkeys((m.source, ref)):
                for comment in (m.comment, None):
                    forms = table.get((ctx, text, comment))
                    if forms is not None:
                        break
                if forms is not None:
                    break
            if forms is not None:
                break
        if forms is None and args.identity and not m.source.startswith("IDS_"):
            forms = [m.source] * m.form_count()
        if forms is None or forms == [""]:
            continue
        where = f"{args.file}: {m.context} {m.source!r}"
        if m.numerus and len(forms) != m.form_count():
            if len(forms) == 1 and m.form_count() > 1 and args.fill_forms:
                forms = forms * m.form_count()
            else:
                print(f"{where}: wants {m.form_count()} plural form(s), got {len(forms)}",
                      file=sys.stderr)
                failed += 1
                continue
        if not m.numerus and len(forms) != 1:
            print(f"{where}: not a plural message, got {len(forms)} forms", file=sys.stderr)
            failed += 1
            continue
        errors, warnings = problems(ref, forms, m.numerus)
        for w in warnings:
            print(f"{where}: warning: {w}", file=sys.stderr)
        if errors and not args.force:
            for e in errors:
                print(f"{where}: {e}", file=sys.stderr)
            failed += 1
            continue
        m.set_forms(forms)
        applied += 1
    ts.save()
    left = sum(1 for m in ts.messages() if not m.finished)
    print(f"{args.file}: {applied} applied, {failed} refused, {left} unfinished")
    return 1 if failed else 0


def cmd_check(args):
    bad = 0
    for path in args.files:
        ts = TsFile(path)
        english = english_map(path)
        is_english = english_sibling(path) is None and re.search(r"_en\.ts$", path)
        for m in ts.messages():
            where = f"{path}: {m.context} {m.source!r}"
            if not m.finished:
                print(f"{where}: unfinished")
                bad += 1
                continue
            forms = m.forms()
            errors, warnings = problems(reference_of(m, english), forms, m.numerus)
            if file_code(path) == "fr" and any(FRENCH_SPACE.search(f) for f in forms):
                errors.append("French wants a no-break space before : ; ! ? and inside « »")
            if is_english and m.source.startswith("IDS_") and any(
                    f.startswith("IDS_") for f in forms):
                errors.append("key left untranslated")
            for e in errors:
                print(f"{where}: {e}")
            if args.warnings:
                for w in warnings:
                    print(f"{where}: warning: {w}")
            bad += bool(errors)
    if bad:
        print(f"{bad} message(s) need work", file=sys.stderr)
    return 1 if bad else 0


def cmd_stats(args):
    for path in args.files:
        msgs = TsFile(path).messages()
        done = sum(1 for m in msgs if m.finished)
        print(f"{path}\t{len(msgs)} messages\t{done} finished\t{len(msgs) - done} unfinished")
    return 0


def cmd_sync(args):
    template = TsFile(args.template)
    for path in args.files:
        old = {}
        language = args.language
        if os.path.exists(path):
            ts = TsFile(path)
            language = language or ts.language
            old = {m.key(): m for m in ts.messages()}
        root = ET.Element("TS", {"version": template.root.get("version", "2.1"),
                                 "language": language or ""})
        kept = added = 0
        for ctx in template.root.findall("context"):
            name = ctx.findtext("name") or ""
            out_ctx = ET.SubElement(root, "context")
            ET.SubElement(out_ctx, "name").text = name
            for m in ctx.findall("message"):
                tm = Message(name, m)
                if not tm.live:
                    continue
                out = ET.SubElement(out_ctx, "message", dict(m.attrib))
                for child in m:
                    if child.tag != "translation":
                        out.append(child)
                previous = old.get(tm.key())
                if previous is not None:
                    out.append(previous.translation_elem)
                    kept += 1
                else:
                    t = ET.SubElement(out, "translation", {"type": "unfinished"})
                    if tm.numerus:
                        count = PLURAL_FORMS.get(language or "", 2)
                        for _ in range(count):
                            ET.SubElement(t, "numerusform")
                    added += 1
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(serialize(root))
        print(f"{path}: {kept} kept, {added} new")
    return 0


def _lookup(table, m, ref):
    """What apply would give a message from a table, or None."""
    for ctx in (m.context, ANY):
        for text in dict.fromkeys((m.source, ref)):
            for comment in (m.comment, None):
                key = (ctx, text, comment)
                if key in table:
                    return key, table[key]
    return None, None


def _phrase_table(phrasebooks, code):
    table = {}
    for path in phrasebooks:
        for context, source, comment, forms in load_phrasebook(path, code):
            table[(context, source, comment)] = [_normalise(f) for f in forms]
    return table


def cmd_drift(args):
    """Messages whose translation is not what the phrase books give."""
    bad = 0
    for path in args.files:
        ts = TsFile(path)
        english = english_map(path)
        table = _phrase_table(args.phrases, file_code(path))
        for m in ts.messages():
            _, forms = _lookup(table, m, reference_of(m, english))
            if forms is not None and m.finished and forms != m.forms():
                print(f"{path}: {m.context} {m.source!r}: file {m.forms()!r}, phrase book {forms!r}")
                bad += 1
    if bad:
        print(f"{bad} message(s) differ from the phrase books; "
              "run 'tstool.py phrases' or apply the phrase books with --overwrite", file=sys.stderr)
    return 1 if bad else 0


def cmd_phrases(args):
    """Rewrites the phrase books' language lines from the .ts files."""
    books = {path: open(path, encoding="utf-8").read().split("\n") for path in args.phrases}
    changed = 0
    for path in args.files:
        code = file_code(path)
        ts = TsFile(path)
        english = english_map(path)
        table = _phrase_table(args.phrases, code)
        wanted = {}
        for m in ts.messages():
            key, forms = _lookup(table, m, reference_of(m, english))
            if key is not None and m.finished and forms != m.forms():
                wanted.setdefault(key, set()).add(tuple(m.forms()))
        for (context, text, _), variants in wanted.items():
            if len(variants) != 1:
                print(f"{path}: {text!r} translated {len(variants)} ways; left as it is", file=sys.stderr)
                continue
            forms = next(iter(variants))
            head = f"@ {text}" if context == ANY else f"@[{context}] {text}"
            for book, lines in books.items():
                inside = False
                for i, line in enumerate(lines):
                    if line.startswith("@"):
                        inside = line.replace("\\n", "\n") == head
                    elif inside and line.startswith(code + ":"):
                        lines[i] = f"{code}: " + " || ".join(f.replace("\n", "\\n") for f in forms)
                        changed += 1
    for path, lines in books.items():
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines))
    print(f"{changed} phrase-book line(s) rewritten")
    return 0


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = p.add_subparsers(dest="cmd", required=True)

    s = sub.add_parser("list", help="messages still to translate")
    s.add_argument("file")
    s.add_argument("--all", action="store_true", help="finished ones too")
    s.add_argument("--json", action="store_true", help="JSON for editing")
    s.set_defaults(func=cmd_list)

    s = sub.add_parser("apply", help="fill translations from JSON or TSV files")
    s.add_argument("file")
    s.add_argument("inputs", nargs="+")
    s.add_argument("--overwrite", action="store_true", help="replace finished ones too")
    s.add_argument("--force", action="store_true", help="apply despite errors")
    s.add_argument("--identity", action="store_true",
                   help="texts without an entry (not IDS_ keys) translate to themselves")
    s.add_argument("--fill-forms", action="store_true",
                   help="repeat a single text over every plural form")
    s.set_defaults(func=cmd_apply)

    s = sub.add_parser("check", help="fail on unfinished or broken translations")
    s.add_argument("files", nargs="+")
    s.add_argument("--warnings", action="store_true", help="print warnings too")
    s.set_defaults(func=cmd_check)

    s = sub.add_parser("stats", help="message counts per file")
    s.add_argument("files", nargs="+")
    s.set_defaults(func=cmd_stats)

    s = sub.add_parser("drift", help="fail where a file differs from the phrase books")
    s.add_argument("files", nargs="+")
    s.add_argument("--phrases", nargs="+", required=True)
    s.set_defaults(func=cmd_drift)

    s = sub.add_parser("phrases", help="rewrite phrase-book lines from the files")
    s.add_argument("files", nargs="+")
    s.add_argument("--phrases", nargs="+", required=True)
    s.set_defaults(func=cmd_phrases)

    s = sub.add_parser("sync", help="give files the messages of a template file")
    s.add_argument("--from", dest="template", required=True)
    s.add_argument("--language", help="language attribute of a new file")
    s.add_argument("files", nargs="+")
    s.set_defaults(func=cmd_sync)

    args = p.parse_args(argv)
    return args.func(args)


if __name__ == "__main__":
    sys.exit(main())
