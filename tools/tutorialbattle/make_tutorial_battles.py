#!/usr/bin/env python3
"""Writes the packaged tutorial battles assets/BattleMap_en.data and
assets/BattleMap_zh.data: battle record files (int32 count, then records of
int32 id, int32 length and the record with its head), all little-endian.

The battle: fleet 9001 against fleet 9002 and the space station (building
index 1): the fleets on the map (1336, the records the battle map makes its
fleet nodes from), their and the building's fight values (1416, 1417), a bout
start (1413), two fight sections (1410) and the result (1415)."""
import os
import struct
import sys


def record(rid, size, fields):
    b = bytearray(size)
    struct.pack_into("<HH", b, 0, size, rid)
    for offset, fmt, value in fields:
        struct.pack_into("<" + fmt, b, offset, value)
    return bytes(b)


# The two fleets: team id, ship body, commander card, grid cell, facing,
# side (1 the player's, 0 the other one) and the owner's head portrait.
FLEETS = ((9001, 1101, 32, (10, 12), 0, 1, 1), (9002, 1201, 7, (14, 12), 2, 0, 2))


def galaxy_fleets():
    """The fleets at the galaxy (1336): int16 count at 4, the first part
    (int32 0 at 14), 50-byte entries from 18."""
    b = bytearray(record(1336, 18 + 50 * len(FLEETS), [(4, "h", len(FLEETS)), (14, "i", 0)]))
    for i, (team_id, body, card, (x, y), facing, side, _head) in enumerate(FLEETS):
        at = 18 + 50 * i
        struct.pack_into("<qiih", b, at, team_id, i + 1, 27, body)
        for slot in range(9):  # the first three slots hold ships
            struct.pack_into("<h", b, at + 18 + 2 * slot, body if slot < 3 else -1)
        struct.pack_into("<hBbbBq", b, at + 36, card, facing, x, y, side, 0)
    return bytes(b)


def fleet_entry(team_id, body, head, fourth_name):
    e = bytearray(448)
    struct.pack_into("<h", e, 442, head)
    name = fourth_name.encode("utf-8")[:31]
    e[96:96 + len(name)] = name
    struct.pack_into("<q", e, 136, team_id)
    for slot in range(9):  # the first three slots: 9 ships each
        if slot < 3:
            struct.pack_into("<qii", e, 296 + 16 * slot, 100 + slot, body, 9)
            struct.pack_into("<i", e, 224 + 4 * slot, 500)
            struct.pack_into("<i", e, 260 + 4 * slot, 1200)
        else:
            struct.pack_into("<qii", e, 296 + 16 * slot, -1, 0, 0)
    return bytes(e)


def section(bout, src, obj, direction):
    b = bytearray(record(1410, 1335, [(12, "H", 3), (14, "h", bout), (16, "q", src), (24, "q", obj),
                                      (181, "B", direction)]))
    b[185:201] = b"\xff" * 16
    b[185] = direction  # one step, then the path ends
    b[201:210] = bytes([0, 1, 2, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff])
    for i in range(9):  # no ship part named on either side
        for p in range(7):
            struct.pack_into("<h", b, 210 + 125 * i + 80 + 2 * p, -1)
            struct.pack_into("<h", b, 210 + 125 * i + 101 + 2 * p, -1)
        struct.pack_into("<i", b, 210 + 125 * i + 56, 40)
    return bytes(b)


def battle(fourth_name):
    teams = b"".join(fleet_entry(f[0], f[1], f[6], fourth_name) for f in FLEETS)
    init_teams = record(1416, 16 + len(teams), [(12, "i", 2)])[:16] + teams
    build = struct.pack("<IIHBB", 1000, 1000, 1, 0, 0)
    init_build = record(1417, 14 + len(build), [(12, "H", 1)])[:14] + build
    records = [
        (1336, galaxy_fleets()),
        (1416, init_teams),
        (1417, init_build),
        (1413, record(1413, 14, [(12, "h", 0)])),
        (1410, section(0, 9001, 9002, 0)),
        (1410, section(0, 9002, 9001, 2)),
        (1415, record(1415, 3399, [(14, "h", 1)])),
    ]
    out = bytearray(struct.pack("<i", len(records)))
    for rid, payload in records:
        out += struct.pack("<ii", rid, len(payload)) + payload
    return bytes(out)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for language, name in (("en", "Tutorial"), ("zh", "教程")):
        with open(os.path.join(assets, "BattleMap_%s.data" % language), "wb") as f:
            f.write(battle(name))


if __name__ == "__main__":
    main()
