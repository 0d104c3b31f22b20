"""The configuration tables; see docs/formats/tables.md."""
from ..job import BakeError, check_keys, compact_json
from ..wrapping import wrap


def _records(table):
    """The records of a table written as columns and rows."""
    check_keys(table, {"columns", "defaults", "rows"}, "table")
    columns = table["columns"].split() if isinstance(table["columns"], str) else table["columns"]
    for row in table["rows"]:
        if len(row) != len(columns):
            raise BakeError(f"the row {row} has {len(row)} values for {len(columns)} columns")
        yield {**table.get("defaults", {}), **dict(zip(columns, row))}


def bake(job):
    table = job.yaml()
    records = list(_records(table)) if isinstance(table, dict) else table
    if not isinstance(records, list) or not all(isinstance(record, dict) for record in records):
        raise BakeError("a table is a list of records, or columns and rows")
    job.write(f"config/{job.name}.json", wrap(compact_json(records).encode(), job.fact("key")))
