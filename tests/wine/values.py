#!/usr/bin/python3
"""Typing and stepping in the weight fields of the zip's program under Wine
give exactly the texts the Linux program shows: the numbers go through
MinGW's C library and the program's own formatter there. One start for the
whole table; each row types (and steps) in one field and reads all eleven
back through the clipboard.

Usage: values.py ZIP WINEPREFIX
"""

import tempfile
from typing import NamedTuple

from desktop import BODIES, FIELDS, Display, Program, expect_equal, main, run_table, unpack_zip, wait_until, \
    wine_environment


class Row(NamedTuple):
    name: str
    field: str
    typed: str
    steps: int  # Up (positive) or Down (negative) presses after typing
    shown: str  # all eleven texts, Sun to Pluto, as the Linux program shows them


ROWS = [
    Row("small_value_in_mercury", "Mercury", "0.04", 0, "2.7|0.04|0.1|0.1|0.0|0.0|0.2|0.1|0.1|0.1|0.0"),
    Row("fraction_in_saturn", "Saturn", "123456.7", 0,
        "3613210.5|37904.5|121054.3|133466.7|22155.5|50717.3|312312.1|123456.7|106106.0|150150.0|5472.1"),
    Row("exponent_in_earth", "Earth", "1e5", 0,
        "2707200.0|28400.0|90700.0|1e5|16600.0|38000.0|234000.0|92500.0|79500.0|112500.0|4100.0"),
    Row("whole_number_in_uranus", "Uranus", "7", 0, "238.2|2.5|8.0|8.8|1.5|3.3|20.6|8.1|7|9.9|0.4"),
    Row("rounding_in_pluto", "Pluto", "3.14159", 0, "2073.7|21.8|69.5|76.6|12.7|29.1|179.2|70.9|60.9|86.2|3.14159"),
    Row("thousandth_in_saturn", "Saturn", "0.001", 0, "0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.001|0.0|0.0|0.0"),
    Row("power_of_two_in_earth", "Earth", "65536", 0,
        "1774190.6|18612.2|59441.2|65536|10879.0|24903.7|153354.2|60620.8|52101.1|73728.0|2687.0"),
    Row("two_decimals_in_venus", "Venus", "42.42", 0, "1267.0|13.3|42.42|46.8|7.8|17.8|109.5|43.3|37.2|52.6|1.9"),
    Row("twelve_digits_in_neptune", "Neptune", "999999999999", 0,
        "24063999999975.9|252444444444.2|806222222221.4|888888888888.0|147555555555.4|337777777777.4|"
        "2079999999997.9|822222222221.4|706666666666.0|999999999999|36444444444.4"),
    Row("exponent_in_moon", "Moon", "2.5e3", 0,
        "407709.7|4277.1|13659.6|15060.2|2.5e3|5722.9|35240.9|13930.7|11972.9|16942.7|617.5"),
    Row("capital_exponent_in_sun", "Sun", "1E20", 0,
        "1E20|1.04905437352246E18|3.35032505910165E18|3.69385342789598E18|6.13179669030733E17|"
        "1.40366430260047E18|8.64361702127659E18|3.41681442080378E18|2.9366134751773E18|4.15558510638298E18|"
        "1.51447990543735E17"),
    Row("negative_in_pluto", "Pluto", "-12", 0,
        "-7924.0|-83.1|-265.5|-292.7|-48.6|-111.2|-684.9|-270.7|-232.7|-329.3|-12"),
    Row("up_three_in_moon", "Moon", "5", 3, "863.6|9.1|28.9|31.9|5.3|12.1|74.6|29.5|25.4|35.9|1.3"),
    Row("down_seven_in_moon", "Moon", "5", -7, "701.2|7.4|23.5|25.9|4.3|9.8|60.6|24.0|20.6|29.1|1.1"),
    Row("up_from_a_small_value_in_pluto", "Pluto", "0.04", 1, "65.0|0.7|2.2|2.4|0.4|0.9|5.6|2.2|1.9|2.7|0.1"),
    Row("down_below_zero_in_saturn", "Saturn", "0", -2, "-5.4|-0.1|-0.2|-0.2|0.0|-0.1|-0.5|-0.2|-0.2|-0.2|0.0"),
    Row("up_rounds_to_tenths_in_mercury", "Mercury", "12.34", 1,
        "1183.0|12.4|39.6|43.7|7.3|16.6|102.3|40.4|34.7|49.2|1.8"),
]


def scenario(zip_path, prefix):
    with tempfile.TemporaryDirectory() as work, Display(wine_environment(prefix)) as display:
        program = Program(display, unpack_zip(zip_path, work))
        try:
            # A window Wine has just mapped may not take the first clicks yet.
            wait_until(lambda: program.field_text(*FIELDS["Moon"]) == "0.0", "the Moon field to answer with 0.0")

            def check(row):
                program.type_into(*FIELDS[row.field], row.typed)
                if row.steps:
                    program.key(*(["Up"] * row.steps if row.steps > 0 else ["Down"] * -row.steps))
                # Key presses and the clicks that read the fields reach the
                # program in order, so the reads see the finished pass.
                expect_equal(program.weights(), dict(zip(BODIES, row.shown.split("|"))),
                             f"{row.name}: the eleven fields")

            run_table(ROWS, check)
            program.quit()
        finally:
            program.kill()


if __name__ == "__main__":
    main(scenario)
