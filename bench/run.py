#!/usr/bin/env python3
"""The benchmark of grelk. One command builds everything (Release), generates the grammars
and their token streams, and measures:

- grelk on each grammar size, the C grammar and its Java twin under -J: median wall time and
  peak resident memory of several runs;
- grelk on the second family of grammars (declarations spread over many small nonterminals,
  not closed by ';'), at 1000 to 30000 rules, and on grammars of N statement keywords, each
  with a state of its own, at 5000 and 10000 keywords;
- the first release of grelk, built by this script from its commit, on the 1000- and 3000-rule
  grammars in the same rounds, against the grelk being measured;
- the floor: a program that only reads the grammar and writes a file as large as grelk's
  output, measured in the same run, and grelk's time as a ratio to it;
- the growth ratios time(4000)/time(1000) and memory(4000)/memory(1000), and at the large
  sizes time(30000)/time(10000) and memory(30000)/memory(10000) of both families, with the
  whole run at 10000 rules against the floor and its peak memory;
- the time of each phase, from the in-process Google Benchmark program (grelk_phases);
- the generated C parser (cc -O2) and the Java parser on a stream of a million tokens, at
  30000 rules against 3000 (C) and 800 (Java: the largest classic class);
- the C parser of each of those sizes made pure with locations, against the one as generated.

    python3 bench/run.py                      everything, report on standard output
    python3 bench/run.py --report out.md      also write the report to a file
    python3 bench/run.py --runs 5 --no-parsers --no-phases
    python3 bench/run.py --interface-only     only pure parsers with locations against impure

The build goes to build-bench/, the first release's to build-bench/first-release/ and the
scratch files to build-bench/bench-work/.
"""

import argparse
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SIZES = [100, 1000, 3000, 4000, 10000, 30000]
SPREAD_SIZES = [1000, 3000, 10000, 30000]  # the second family
KEYWORD_SIZES = [5000, 10000]              # statement keywords
RELEASE_SIZES = [1000, 3000]               # the first release against this build
# The first release: the first commit of main with a version number (1.0.0), the manual page
# and the install rule.
FIRST_RELEASE = "276131a00b5d1b13387ee9b8e7bfb2fe7adbc6da"
# The generated parsers also run on 800 rules, the largest benchmark size whose Java tables
# keep the classic form of array initialisers (the JVM limits a method to 64 KiB of bytecode;
# from 810 rules grelk packs the tables into strings).
PARSER_SIZES = [100, 800, 1000, 3000, 4000, 10000, 30000]

TARGETS = {
    "ratio": 8.0,          # whole run on 3000 rules / floor
    "growth": 4.6,         # time and memory, 4000 rules / 1000 rules
    "rss_kib": 16 * 1024,  # peak resident memory on 3000 rules
    "large_ratio": 8.0,    # whole run on 10000 rules / floor
    "large_growth": 3.4,   # time and memory, 30000 rules / 10000 rules, each family
    "large_rss_kib": 32 * 1024,  # peak resident memory on 10000 rules
    "keywords_kib": {5000: 63e6 / 1024, 10000: 140e6 / 1024},  # peak, 63 MB and 140 MB
    "c_parser": 0.85,      # C tokens/s at 30000 rules / at 3000 rules, at least
    "java_parser": 0.8,    # Java tokens/s at 30000 rules / at 800 rules, at least
    "pure_parser": 0.9,    # C tokens/s, pure with locations / impure without, at every size
}


def sh(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def build(build_dir, jobs):
    sh(["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
        "-DGRELK_BENCH=ON", "-DBUILD_TESTING=OFF"], stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", build_dir, "-j", str(jobs), "--target", "grelk", "grelk_phases",
        "grelk_floor", "grelk_measure"], stdout=subprocess.DEVNULL)
    return {name: os.path.join(build_dir, sub, name) for name, sub in
            [("grelk", ""), ("grelk_phases", "bench"), ("grelk_floor", "bench"),
             ("grelk_measure", "bench")]}


def build_first_release(build_dir, jobs):
    """grelk as first released, built from its commit in a directory of its own."""
    src = os.path.join(build_dir, "src")
    if not os.path.isdir(src):
        os.makedirs(src)
        archive = subprocess.run(["git", "-C", ROOT, "archive", FIRST_RELEASE],
                                 check=True, stdout=subprocess.PIPE).stdout
        subprocess.run(["tar", "-x", "-C", src], input=archive, check=True)
    out = os.path.join(build_dir, "build")
    sh(["cmake", "-S", src, "-B", out, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
        "-DBUILD_TESTING=OFF"], stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", out, "-j", str(jobs), "--target", "grelk"], stdout=subprocess.DEVNULL)
    return os.path.join(out, "grelk")


def generate(work, tokens, with_streams):
    gen = os.path.join(HERE, "gen_grammar.py")
    for size in sorted(set(SIZES) | set(PARSER_SIZES)):
        base = os.path.join(work, f"g{size}")
        sh([sys.executable, gen, "--rules", str(size), "-o", base + ".y"]
           + (["--stream", base + ".tok", "--tokens", str(tokens)] if with_streams else []))
        sh([sys.executable, gen, "--rules", str(size), "--lang", "java", "-o", base + "j.y"])
    for size in SPREAD_SIZES:
        sh([sys.executable, gen, "--family", "spread", "--rules", str(size),
            "-o", os.path.join(work, f"s{size}.y")])
    for n in KEYWORD_SIZES:
        sh([sys.executable, gen, "--keywords", str(n), "-o", os.path.join(work, f"k{n}.y")])


def measure(tools, argv, cwd):
    """(wall seconds, peak RSS KiB) of one run; see measure.c for why it has a launcher."""
    out = subprocess.run([tools["grelk_measure"], *argv], cwd=cwd, check=True,
                         stdout=subprocess.PIPE, text=True).stdout.split()
    wall, rss, status = float(out[0]), int(out[1]), int(out[2])
    if status != 0:
        sys.exit(f"bench: {' '.join(argv)} ended with status {status}")
    return wall, rss


def fresh(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def output_bytes(run_dir):
    return sum(os.path.getsize(os.path.join(run_dir, f)) for f in os.listdir(run_dir))


# The series of grelk runs: (grammar file, flags, sizes, the binary, timed against the floor,
# the series whose C output gives the states and cells). The language family's C grammar runs
# with the plain command and its Java twin with -J; the first release runs on the C grammars.
SERIES = {
    "c": ("g{}.y", [], SIZES, "grelk", True, "c"),
    "java": ("g{}j.y", ["-J"], SIZES, "grelk", True, "c"),
    "spread": ("s{}.y", [], SPREAD_SIZES, "grelk", True, "spread"),
    "keywords": ("k{}.y", [], KEYWORD_SIZES, "grelk", False, "keywords"),
    "first": ("g{}.y", [], RELEASE_SIZES, "first_release", False, "c"),
    "d": ("g{}.y", ["-d"], RELEASE_SIZES, "grelk", False, "c"),
    "first-d": ("g{}.y", ["-d"], RELEASE_SIZES, "first_release", False, "c"),
}


def time_runs(tools, work, runs):
    """Per series and size: medians of grelk and of the floor. Each round runs every series
    and size, grelk and floor alternately, so that a change of the machine's load hits all
    figures alike."""
    setup = {}
    for name, (pattern, flags, sizes, binary, floor, _) in SERIES.items():
        for size in sizes:
            grammar = os.path.join(work, pattern.format(size))
            run_dir = fresh(os.path.join(work, f"run-{name}{size}"))
            argv = [tools[binary], *flags, grammar]
            measure(tools, argv, run_dir)   # warms the page cache
            setup[name, size] = (argv, grammar, run_dir, output_bytes(run_dir), floor)
    samples = {key: ([], [], [], []) for key in setup}
    for _ in range(runs):
        for key, (argv, grammar, run_dir, nbytes, floor) in setup.items():
            g_times, g_rss, f_times, f_rss = samples[key]
            t, m = measure(tools, argv, run_dir)
            g_times.append(t)
            g_rss.append(m)
            if not floor:
                continue
            t, m = measure(tools, [tools["grelk_floor"], grammar,
                                   os.path.join(run_dir, "floor.out"), str(nbytes)], run_dir)
            f_times.append(t)
            f_rss.append(m)
    rows = {name: {} for name in SERIES}
    for (name, size), (argv, grammar, run_dir, nbytes, floor) in setup.items():
        g_times, g_rss, f_times, f_rss = samples[name, size]
        with open(os.path.join(setup[SERIES[name][5], size][2], "y.tab.c")) as f:
            text = f.read()
        rows[name][size] = {
            "time": statistics.median(g_times), "rss": statistics.median(g_rss),
            "floor": statistics.median(f_times) if floor else None,
            "floor_rss": statistics.median(f_rss) if floor else None,
            "bytes": nbytes, "grammar_bytes": os.path.getsize(grammar),
            "table": table_size(text), "states": states(text),
        }
    return rows


def define(text, name):
    m = re.search(r"^#define %s (-?\d+)" % name, text, re.M)
    return int(m.group(1)) if m else None


def table_size(text):
    return define(text, "YYTABLESIZE")


def states(text):
    """The number of states: the length of yydefred."""
    m = re.search(r"(?:short|int) yydefred\[\] = \{(.*?)\};", text, re.S)
    return len(re.findall(r"-?\d+", m.group(1))) if m else None


def phase_times(tools, work):
    """Median real time in ms of each phase benchmark, keyed (size, phase)."""
    grammars = [os.path.join(work, f"g{size}.y") for size in SIZES]
    grammars += [os.path.join(work, f"s{size}.y") for size in SPREAD_SIZES]
    # Repetitions of all benchmarks in random interleaving, against drifts of the load.
    out = subprocess.run([tools["grelk_phases"], "--benchmark_format=json",
                          "--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true",
                          "--benchmark_enable_random_interleaving=true",
                          "--benchmark_min_time=0.1", *grammars],
                         check=True, stdout=subprocess.PIPE, text=True).stdout
    result = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        grammar, phase = b["run_name"].split("/")[:2]
        result[grammar, phase] = b["real_time"]  # grammar: gN or sN
    return result


def token_values(definitions):
    """Token name -> value from a C definitions file or a Java token interface."""
    values = {}
    for m in re.finditer(r"(?:#define|short|int)\s+(\w+)\s*=?\s*(\d+)", definitions):
        values[m.group(1)] = int(m.group(2))
    return values


def encode_stream(names_path, values, out_path):
    with open(names_path) as f:
        names = f.read().split()
    data = bytearray()
    for name in names:
        value = ord(name[1]) if name.startswith("'") else values[name]
        data += value.to_bytes(4, "little")
    with open(out_path, "wb") as f:
        f.write(data)
    return len(names)


def parse_line(text):
    """(tokens, seconds, mid-rule actions run) from a generated parser's report."""
    m = re.search(r"tokens (\d+) seconds ([\d.]+) result (\d+) errors (\d+) actions (\d+)",
                  text)
    if not m or m.group(3) != "0" or m.group(4) != "0":
        sys.exit(f"bench: the generated parser did not accept its stream:\n{text}")
    return int(m.group(1)), float(m.group(2)), int(m.group(5))


def prepare_parsers(tools, work):
    """Per size: the C parser compiled, the Java parser compiled (or why not), their streams
    and the form of the Java class."""
    cc = os.environ.get("CC", "cc")
    setup = {}
    for size in PARSER_SIZES:
        row = {}
        c_dir = fresh(os.path.join(work, f"c{size}"))
        sh([tools["grelk"], "-d", os.path.join(work, f"g{size}.y")], cwd=c_dir,
           stderr=subprocess.DEVNULL)
        with open(os.path.join(c_dir, "y.tab.h")) as f:
            values = token_values(f.read())
        row["c_stream"] = os.path.join(c_dir, "stream.bin")
        encode_stream(os.path.join(work, f"g{size}.tok"), values, row["c_stream"])
        sh([cc, "-O2", "-w", "-o", "parser", "y.tab.c"], cwd=c_dir)
        row["c_dir"] = c_dir
        with open(os.path.join(c_dir, "y.tab.c")) as f:
            row["c_tables"] = "records" if "struct yycell yycells[]" in f.read() else "arrays"

        j_dir = fresh(os.path.join(work, f"java{size}"))
        sh([tools["grelk"], "-J", "-d", os.path.join(work, f"g{size}j.y")], cwd=j_dir,
           stderr=subprocess.DEVNULL)
        with open(os.path.join(j_dir, "ParserTokens.java")) as f:
            jvalues = token_values(f.read())
        with open(os.path.join(j_dir, "Parser.java")) as f:
            jtext = f.read()
        row["java_tables"] = "packed" if "= yyunpack" in jtext else "classic"
        groups = len(re.findall(r"^void yyactions\d+\(int yyn\)", jtext, re.M))
        row["java_actions"] = f"{groups} methods" if groups else "yyparse"
        row["java_stream"] = os.path.join(j_dir, "stream.bin")
        encode_stream(os.path.join(work, f"g{size}.tok"), jvalues, row["java_stream"])
        javac = subprocess.run(["javac", "-nowarn", "-encoding", "UTF-8", "Parser.java",
                                "ParserVal.java", "ParserTokens.java"], cwd=j_dir,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if javac.returncode != 0:
            # The tables other than yytable and yycheck are initialised in the class
            # initialiser, whose bytecode the JVM limits to 64 KiB.
            reason = "code too large" if "code too large" in javac.stdout else "javac failed"
            row["java"] = f"does not compile ({reason})"
        row["java_dir"] = j_dir
        setup[size] = row
    return setup


def parser_runs(tools, work, runs):
    """Tokens per second of the generated C and Java parsers, per size: medians of `runs`
    rounds, each round taking every size in turn, so that a change of the machine's load hits
    all sizes alike."""
    setup = prepare_parsers(tools, work)
    rates = {size: ([], []) for size in PARSER_SIZES}
    actions = {}
    for _ in range(runs):
        for size in PARSER_SIZES:
            row = setup[size]
            c_rates, java_rates = rates[size]
            out = subprocess.run(["./parser", row["c_stream"]], cwd=row["c_dir"], check=True,
                                 stdout=subprocess.PIPE, text=True).stdout
            n, seconds, c_actions = parse_line(out)
            c_rates.append(n / seconds)
            row["tokens"] = n
            actions[size] = c_actions
            if "java" in row:
                continue
            # Twenty rounds in one JVM; the last, after the JIT has compiled the parser, is
            # reported (after five rounds it varied by a factor of two from run to run).
            out = subprocess.run(["java", "-Xss64m", "-cp", ".", "Parser", row["java_stream"],
                                  "20"], cwd=row["java_dir"], check=True,
                                 stdout=subprocess.PIPE, text=True).stdout
            n, seconds, java_actions = parse_line(out)
            java_rates.append(n / seconds)
            if java_actions != c_actions:
                sys.exit(f"bench: on {size} rules the C parser ran {c_actions} mid-rule actions "
                         f"and the Java parser {java_actions}")
    rows = {}
    for size in PARSER_SIZES:
        row = setup[size]
        c_rates, java_rates = rates[size]
        rows[size] = {"c": statistics.median(c_rates), "tokens": row["tokens"],
                      "java": row.get("java") or statistics.median(java_rates),
                      "c_tables": row["c_tables"], "java_tables": row["java_tables"],
                      "java_actions": row["java_actions"]}
    return rows


def interface_runs(tools, work, runs):
    """Tokens per second of the C parser of each size as generated (impure, no locations) and
    of its pure twin with locations (`gen_grammar.py --lang c-pure`: api.pure full, %locations,
    a yylex that fills each token's location), on the same stream; medians of `runs` rounds,
    each round taking every size and both forms in turn."""
    cc = os.environ.get("CC", "cc")
    gen = os.path.join(HERE, "gen_grammar.py")
    dirs = {}
    for size in PARSER_SIZES:
        sh([sys.executable, gen, "--rules", str(size), "--lang", "c-pure",
            "-o", os.path.join(work, f"p{size}.y")])
        for form, grammar in (("impure", f"g{size}.y"), ("pure", f"p{size}.y")):
            d = fresh(os.path.join(work, f"{form}{size}"))
            sh([tools["grelk"], "-d", os.path.join(work, grammar)], cwd=d,
               stderr=subprocess.DEVNULL)
            with open(os.path.join(d, "y.tab.h")) as f:
                values = token_values(f.read())
            encode_stream(os.path.join(work, f"g{size}.tok"), values,
                          os.path.join(d, "stream.bin"))
            sh([cc, "-O2", "-w", "-o", "parser", "y.tab.c"], cwd=d)
            dirs[size, form] = d
    rates = {key: [] for key in dirs}
    for _ in range(runs):
        for key, d in dirs.items():
            out = subprocess.run(["./parser", "stream.bin"], cwd=d, check=True,
                                 stdout=subprocess.PIPE, text=True).stdout
            n, seconds, _ = parse_line(out)
            rates[key].append(n / seconds)
    return {size: {form: statistics.median(rates[size, form]) for form in ("impure", "pure")}
            for size in PARSER_SIZES}


def interface_report(rows, runs):
    lines = ["## Pure parsers with locations", "",
             "Tokens per second of the C parser as generated (impure, without locations) and "
             "of its pure twin with locations (`api.pure full`, `%locations`, a yylex that "
             "fills each token's location), on the same stream of about a million tokens; "
             f"medians of {runs} rounds that take every size and both forms in turn.", "",
             "| rules | impure tokens/s | pure with locations tokens/s | pure / impure |",
             "|---:|---:|---:|---:|"]
    for size, r in rows.items():
        lines.append(f"| {size} | {r['impure']:,.0f} | {r['pure']:,.0f} "
                     f"| {r['pure'] / r['impure']:.3f} |")
    low = min(r["pure"] / r["impure"] for r in rows.values())
    lines += ["", f"Lowest ratio {low:.3f} against the target of at least "
              f"{TARGETS['pure_parser']}: {verdict(low >= TARGETS['pure_parser'])}."]
    return lines


def first_line(cmd):
    try:
        return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True).stdout.splitlines()[0]
    except (OSError, IndexError):
        return "unavailable"


def machine():
    cpu = "unknown"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        mem_kib = int(f.readline().split()[1])
    return [
        f"- CPU: {cpu}, {os.cpu_count()} logical processors (nproc)",
        f"- Memory: {mem_kib / 1024 / 1024:.1f} GiB",
        f"- Kernel: {platform.system()} {platform.release()}",
        f"- C++ compiler: {first_line(['c++', '--version'])}",
        f"- C compiler: {first_line([os.environ.get('CC', 'cc'), '--version'])}",
        f"- Java: {first_line(['java', '-version'])}",
        f"- Python: {platform.python_version()}",
    ]


def verdict(ok):
    return "met" if ok else "**missed**"


def run_table(rows):
    lines = ["| rules | grammar bytes | output bytes | states | table cells | grelk ms "
             "| peak RSS KiB | floor ms | floor RSS KiB | grelk / floor |",
             "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for size, r in sorted(rows.items()):
        lines.append(f"| {size} | {r['grammar_bytes']} | {r['bytes']} | {r['states']} "
                     f"| {r['table']} | {r['time'] * 1e3:.2f} | {r['rss']:.0f} "
                     f"| {r['floor'] * 1e3:.2f} | {r['floor_rss']:.0f} "
                     f"| {r['time'] / r['floor']:.2f} |")
    return lines


def target_line(label, name, value, limit, ok, form):
    return f"| {label}: {name} | {value:{form}} | {limit:{form}} | {verdict(ok)} |"


def growth_targets(rows, label):
    """Time and memory growth from 10000 to 30000 rules."""
    lines = []
    for what, key in [("time", "time"), ("peak memory", "rss")]:
        growth = rows[30000][key] / rows[10000][key]
        lines.append(target_line(label, f"{what}(30000) / {what}(10000)", growth,
                                 TARGETS["large_growth"], growth <= TARGETS["large_growth"],
                                 ".2f"))
    return lines


def run_targets(rows, label):
    """The target rows of the grelk runs of one language."""
    lines = []
    ratio = rows[3000]["time"] / rows[3000]["floor"]
    tgrowth = rows[4000]["time"] / rows[1000]["time"]
    mgrowth = rows[4000]["rss"] / rows[1000]["rss"]
    lratio = rows[10000]["time"] / rows[10000]["floor"]
    lrss = rows[10000]["rss"]
    for name, value, limit, ok, form in [
            ("whole run on 3000 rules / floor", ratio, TARGETS["ratio"],
             ratio <= TARGETS["ratio"], ".2f"),
            ("time(4000) / time(1000)", tgrowth, TARGETS["growth"],
             tgrowth <= TARGETS["growth"], ".2f"),
            ("peak memory(4000) / peak memory(1000)", mgrowth, TARGETS["growth"],
             mgrowth <= TARGETS["growth"], ".2f"),
            ("peak RSS on 3000 rules, KiB", rows[3000]["rss"], TARGETS["rss_kib"],
             rows[3000]["rss"] <= TARGETS["rss_kib"], ".0f"),
            ("whole run on 10000 rules / floor", lratio, TARGETS["large_ratio"],
             lratio <= TARGETS["large_ratio"], ".2f"),
            ("peak RSS on 10000 rules, KiB", lrss, TARGETS["large_rss_kib"],
             lrss <= TARGETS["large_rss_kib"], ".0f")]:
        lines.append(target_line(label, name, value, limit, ok, form))
    return lines + growth_targets(rows, label)


# The runs compared with the first release: (label, this build's series, the release's).
RELEASE_RUNS = [("`grelk gN.y`", "c", "first"), ("`grelk -d gN.y`", "d", "first-d")]


def release_table(rows):
    """The first release against this build, on the same grammars in the same rounds."""
    lines = ["| run | rules | first release ms | this build ms | first release peak RSS KiB "
             "| this build peak RSS KiB | memory, this build / first release |",
             "|---|---:|---:|---:|---:|---:|---:|"]
    for label, now_series, first_series in RELEASE_RUNS:
        for size in RELEASE_SIZES:
            first, now = rows[first_series][size], rows[now_series][size]
            lines.append(f"| {label} | {size} | {first['time'] * 1e3:.2f} "
                         f"| {now['time'] * 1e3:.2f} | {first['rss']:.0f} | {now['rss']:.0f} "
                         f"| {now['rss'] / first['rss']:.3f} |")
    return lines


def release_targets(rows):
    lines = []
    for label, now_series, first_series in RELEASE_RUNS:
        for size in RELEASE_SIZES:
            now, first = rows[now_series][size]["rss"], rows[first_series][size]["rss"]
            lines.append(target_line(label, f"peak RSS on {size} rules, KiB, at most the first "
                                     "release's", now, first, now <= first, ".0f"))
    return lines


def keyword_table(rows):
    lines = ["| keywords | grammar bytes | output bytes | states | grelk ms | peak RSS KiB "
             "| limit KiB |", "|---:|---:|---:|---:|---:|---:|---:|"]
    for size, r in sorted(rows.items()):
        lines.append(f"| {size} | {r['grammar_bytes']} | {r['bytes']} | {r['states']} "
                     f"| {r['time'] * 1e3:.2f} | {r['rss']:.0f} "
                     f"| {TARGETS['keywords_kib'][size]:.0f} |")
    return lines


def keyword_targets(rows):
    return [target_line("keywords", f"peak RSS on {size} keywords, KiB", r["rss"],
                        TARGETS["keywords_kib"][size], r["rss"] <= TARGETS["keywords_kib"][size],
                        ".0f")
            for size, r in sorted(rows.items())]


def report(rows, phases, parsers, runs):
    lines = ["## Machine", ""] + machine() + [""]
    lines += ["## grelk runs", "",
              f"Median of {runs} runs each, the sizes and the two languages taken in turn; wall "
              "time and peak resident set of the process. C: `grelk gN.y`; Java: "
              "`grelk -J gNj.y`, the same rules with Java actions, against a floor that writes "
              "as many bytes as the Java output.", "", "C:", ""]
    lines += run_table(rows["c"]) + ["", "Java:", ""] + run_table(rows["java"])
    lines += ["", "The second family, `grelk sN.y`: declarations of many small nonterminals, "
              "not closed by ';'.", ""] + run_table(rows["spread"])
    lines += ["", "Statement keywords, `grelk kN.y`: N keywords, a state each.", ""]
    lines += keyword_table(rows["keywords"])
    lines += ["", "The first release (" + FIRST_RELEASE[:7] + ") and this build:", ""]
    lines += release_table(rows)
    lines += ["", "## Targets", "", "| target | measured | limit | |", "|---|---:|---:|---|"]
    lines += run_targets(rows["c"], "C") + run_targets(rows["java"], "Java")
    lines += growth_targets(rows["spread"], "second family") + keyword_targets(rows["keywords"])
    lines += release_targets(rows)
    if parsers:
        c_ratio = parsers[30000]["c"] / parsers[3000]["c"]
        java = [parsers[size]["java"] for size in (800, 30000)]
        if all(isinstance(j, float) for j in java):
            j_ratio = java[1] / java[0]
            j_cell = f"{j_ratio:.2f} | {TARGETS['java_parser']} " \
                     f"| {verdict(j_ratio >= TARGETS['java_parser'])}"
        else:
            j_cell = f"{java[1]} | {TARGETS['java_parser']} | **missed**"
        lines += [f"| C parser tokens/s, 30000 rules / 3000 rules | {c_ratio:.2f} "
                  f"| {TARGETS['c_parser']} | {verdict(c_ratio >= TARGETS['c_parser'])} |",
                  f"| Java parser tokens/s, 30000 rules / 800 rules | {j_cell} |"]
    if phases:
        names = ["read", "lr0", "lalr", "actions", "pack", "output", "output_java", "report",
                 "whole"]
        lines += ["", "## Phases (in-process, median ms)", "",
                  "`pack` is the table packing, `output` the output phase that writes the C "
                  "parser from the packed tables, `output_java` the same for the Java parser, "
                  "`report` the state report of -v and `whole` the run of the plain command "
                  "in-process.", "",
                  "| grammar | " + " | ".join(names) + " |",
                  "|---|" + "---:|" * len(names)]
        rows_of = [(f"g{size}", f"g{size}") for size in SIZES]
        rows_of += [(f"g{big}/g{small}", (f"g{big}", f"g{small}"))
                    for big, small in [(4000, 1000), (30000, 10000)]]
        rows_of += [(f"s{size}", f"s{size}") for size in SPREAD_SIZES]
        rows_of += [("s30000/s10000", ("s30000", "s10000"))]
        for label, key in rows_of:
            if isinstance(key, tuple):
                cells = [f"{phases[(key[0], n)] / phases[(key[1], n)]:.2f}" for n in names]
            else:
                cells = [f"{phases.get((key, n), float('nan')):.3f}" for n in names]
            lines.append(f"| {label} | " + " | ".join(cells) + " |")
    if parsers:
        lines += ["", "## Generated parsers", "",
                  "Tokens per second on a stream of about a million tokens derived from the "
                  f"grammar, medians of {runs} rounds that take every size in turn (C: cc -O2; "
                  "Java: the last of twenty parses in one JVM), the form of the C tables "
                  "(classic arrays, or the records of grammars with a number past 16 bits) "
                  "and the form of the Java class: its tables as array initialisers or packed "
                  "into strings, its actions in yyparse or in methods of their own.", "",
                  "| rules | tokens | C tokens/s | Java tokens/s | C tables | Java tables "
                  "| Java actions |",
                  "|---:|---:|---:|---:|---|---|---|"]
        for size, p in parsers.items():
            java = p["java"] if isinstance(p["java"], str) else f"{p['java']:,.0f}"
            lines.append(f"| {size} | {p['tokens']} | {p['c']:,.0f} | {java} "
                         f"| {p['c_tables']} | {p['java_tables']} | {p['java_actions']} |")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build-bench"))
    ap.add_argument("--runs", type=int, default=9, help="runs per size (default 9)")
    ap.add_argument("--tokens", type=int, default=1000000)
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--no-phases", action="store_true")
    ap.add_argument("--no-parsers", action="store_true")
    ap.add_argument("--report", help="also write the report to this file")
    ap.add_argument("--interface-only", action="store_true",
                    help="only the pure parsers with locations against the impure ones")
    args = ap.parse_args()

    if args.interface_only:
        tools = build(args.build, args.jobs)
        work = fresh(os.path.join(args.build, "bench-work"))
        gen = os.path.join(HERE, "gen_grammar.py")
        for size in PARSER_SIZES:
            base = os.path.join(work, f"g{size}")
            sh([sys.executable, gen, "--rules", str(size), "-o", base + ".y", "--stream",
                base + ".tok", "--tokens", str(args.tokens)])
        text = "\n".join(["## Machine", ""] + machine() + [""] +
                         interface_report(interface_runs(tools, work, args.runs), args.runs))
        text += "\n"
        sys.stdout.write(text)
        if args.report:
            with open(args.report, "w") as f:
                f.write(text)
        return

    tools = build(args.build, args.jobs)
    tools["first_release"] = build_first_release(os.path.join(args.build, "first-release"),
                                                 args.jobs)
    work = fresh(os.path.join(args.build, "bench-work"))
    generate(work, args.tokens, not args.no_parsers)
    rows = time_runs(tools, work, args.runs)
    phases = {} if args.no_phases else phase_times(tools, work)
    parsers = {} if args.no_parsers else parser_runs(tools, work, args.runs)
    text = report(rows, phases, parsers, args.runs)
    if not args.no_parsers:
        text += "\n" + "\n".join(interface_report(interface_runs(tools, work, args.runs),
                                                  args.runs)) + "\n"
    sys.stdout.write(text)
    if args.report:
        with open(args.report, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
