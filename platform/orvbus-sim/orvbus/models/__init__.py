"""Module models. Every file of this package that defines a Model subclass decorated with
@register becomes a module type: add a file, nothing else to change."""

import importlib
import os
import sys

from .base import MODEL_TYPES, CommandError, Model, parse_code, register  # noqa: F401

# The files of the folder, listed directly: pkgutil alone took half of what the
# simulator's start imports, and the tests start it many times.
for _file in sorted(os.listdir(__path__[0])):
    _name, _ext = os.path.splitext(_file)
    if _ext == ".py" and _name not in ("__init__", "base"):
        # One broken model file must not take the whole bus down with it.
        try:
            importlib.import_module("%s.%s" % (__name__, _name))
        except Exception as _error:  # noqa: BLE001 - reported, the other models still load
            print("orvbus-sim: module model '%s' not loaded: %s" % (_name, _error),
                  file=sys.stderr)


def create(type_name, address):
    cls = MODEL_TYPES.get(type_name)
    if cls is None:
        raise CommandError("unknown module type '%s' (known: %s)"
                           % (type_name, ", ".join(sorted(MODEL_TYPES))))
    return cls(address)
