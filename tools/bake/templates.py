"""Jinja and YAML as every source uses them."""
import math
import random
import re

import jinja2
import yaml

from .job import BakeError

_CODE = re.compile(r"{{.*?}}|{%.*?%}|^[ \t]*%[^\n]*", re.DOTALL | re.MULTILINE)
_TEXT_OR_BARE_POINT = re.compile(r"""'[^']*'|"[^"]*"|(?<![\w)\]])\.(?=\d)""")


def _allow_terse_numbers(template):
    """Jinja itself refuses .5, and silently takes the sign of {{-x}} for an order to strip blanks."""
    template = re.sub(r"{{-(?=\S)", "{{ -", template)
    return _CODE.sub(lambda code: _TEXT_OR_BARE_POINT.sub(lambda m: "0." if m[0] == "." else m[0], code[0]), template)


class _Loader(jinja2.BaseLoader):
    """Finds templates below content/ and notes each as an input of the job."""

    def __init__(self, job):
        self._job = job

    def get_source(self, environment, template):
        return _allow_terse_numbers(self._job.read(template)), str(self._job.content / template), None


class _CompiledTemplates(jinja2.BytecodeCache):
    """Spares each job of a process from compiling the shared macros again."""

    _code = {}

    def load_bytecode(self, bucket):
        bucket.code = self._code.get((bucket.key, bucket.checksum))

    def dump_bytecode(self, bucket):
        self._code[bucket.key, bucket.checksum] = bucket.code


def _tidy(value):
    """Prints floats without an exponent, which YAML would read as text."""
    return f"{value:.6f}".rstrip("0").rstrip(".") if isinstance(value, float) else value


def expand(job, path, macros=(), functions=None, filters=None):
    """Expands a template. `macros` names files whose macros are in scope there and in all it imports."""
    environment = jinja2.Environment(
        loader=_Loader(job),
        bytecode_cache=_CompiledTemplates(),
        undefined=jinja2.StrictUndefined,
        line_statement_prefix="%",
        keep_trailing_newline=True,
        finalize=_tidy,
        extensions=["jinja2.ext.do", "jinja2.ext.loopcontrols"],
    )
    chance = random.Random(job.name)
    environment.filters.update(filters or {})
    environment.globals.update(
        sin=lambda degrees: math.sin(math.radians(degrees)),
        cos=lambda degrees: math.cos(math.radians(degrees)),
        rand=lambda low=0, high=1: round(chance.uniform(low, high), 3),
        pick=lambda *choices: chance.choice(choices),
        **{function.__name__: function for function in (abs, enumerate, max, min, round, zip, math.sqrt)},
    )
    environment.globals.update(functions or {})
    for name in macros:
        exported = vars(environment.get_template(name).module)
        environment.globals.update({key: value for key, value in exported.items() if not key.startswith("_")})
    return environment.get_template(str(path.relative_to(job.content))).render()


class _StrictYaml(yaml.CSafeLoader):
    """Refuses a repeated key, which would silently replace the first."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if isinstance(key, yaml.ScalarNode):
                if key.value in seen:
                    raise yaml.MarkedYAMLError(problem=f"{key.value!r} is repeated", problem_mark=key.start_mark)
                seen.add(key.value)
        return super().construct_mapping(node, deep)


def parse_yaml(text):
    try:
        return yaml.load(text, _StrictYaml)
    except yaml.MarkedYAMLError as error:
        raise BakeError(f"{error.problem} {quote_line(text, error.problem_mark.line + 1)}") from None


def quote_line(text, number, column=0):
    """Shows a place in expanded text, whose line numbers are not those of the file."""
    lines = text.splitlines()
    line = lines[min(number, len(lines)) - 1]
    return f"in: {line[max(0, column - 100):column + 140].strip()}"
