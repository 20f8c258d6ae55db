#!/usr/bin/env python3
"""Writes decimal_vectors.txt: cases of Convert and Calculate with the results worked out here,
independently of the engine, on Python's decimal numbers (precision 50, cut towards zero).

Run by hand when cases are added:  python3 generate_vectors.py > decimal_vectors.txt

Line formats (fields separated by one blank; lines starting with "#" are comments):
  C  code rounding source sourceLength destLength result roundingAfter dest
  K  code rounding first firstLength second secondLength destLength result roundingAfter dest
  KS as K, but the destination is the first operand's own buffer (destLength = firstLength)
An operand is "x:" and its bytes in hexadecimal, or "t:" and a text (a NUL follows it in the
buffer; for type A the length is the most characters after the sign). The destination starts as
destLength bytes 0xEE (for KS: the first operand); "dest" is its bytes after the call, in
hexadecimal. "rounding" is the rounding mode set before the call, "roundingAfter" the one after.
The last line is "# end of cases", so that a file cut short is noticed.
"""
import decimal
import random
import re
import sys
from decimal import Decimal

CONTEXT = decimal.Context(prec=50, rounding=decimal.ROUND_DOWN,
                          traps=[decimal.InvalidOperation, decimal.DivisionByZero,
                                 decimal.Overflow])
decimal.setcontext(CONTEXT)

TYPES = "AFUILR"
FILL = 0xEE
END_MARK = "# end of cases"
ONE_FRACTION_STEP = Decimal(1).scaleb(-16)
TEN_16 = Decimal(10) ** 16

TABLE_CONVERSIONS = ["UA", "AU", "AI", "UL", "AL", "UI", "FL", "AF", "IU", "LR", "AR", "IA", "FA",
                     "FF", "LU", "LF", "LA", "FR"]
TABLE_OPERATIONS = ["DLLR", "ALRR", "SLRR", "DLRR", "MLRR", "MLLL", "AUUU", "ALFF", "MLUL", "DULR",
                    "AUAU", "AFAA", "AFFF", "SFFF", "MRUR", "MRRR", "ARRR", "SFLF", "SRRR", "MLLR",
                    "MRRL", "MLRL", "DRLR", "SAAA", "MULR", "ALUU", "AAAA", "MALU"]


# ---------------------------------------------------------------- values

class Value:
    """A sign and a magnitude with at most 16 integer and 16 fraction digits."""

    def __init__(self, negative, magnitude):
        self.negative = negative
        self.magnitude = magnitude.quantize(ONE_FRACTION_STEP, rounding=decimal.ROUND_DOWN)

    def integer(self):
        return int(self.magnitude)

    def fraction_digits(self):
        """The 16 fraction digits as one integer."""
        return int((self.magnitude - self.integer()) * TEN_16)


def is_digits(text):
    return re.fullmatch(r"[0-9]*", text) is not None


def hex_digits(data):
    return data.hex()


# ---------------------------------------------------------------- readers

def read_text(text, max_characters):
    if max_characters < 0:
        return None
    if text == "":
        return Value(False, Decimal(0))
    negative = text.startswith("-")
    body = text[1:] if negative else text
    if len(body) > min(max_characters, 31):
        return None
    if not re.fullmatch(r"[0-9]{1,16}(\.[0-9]{1,16})?", body):
        return None
    return Value(negative, Decimal(body))


def read_signed_bytes(data):
    """An F field: (negative, integer) or None."""
    if not 1 <= len(data) <= 20:
        return None
    if not any(data):
        return (False, 0)
    significant = data.lstrip(b"\0")
    if len(significant) > 8:
        return None
    sign = data[-1] & 0x0F
    if sign not in (0xC, 0xD):
        return None
    digits = hex_digits(data)[:-1]
    if not is_digits(digits):
        return None
    return (sign == 0xD, int(digits))


def read_field(letter, data, length):
    if letter == "A":
        return read_text(data, length)
    if letter == "F":
        signed = read_signed_bytes(data)
        return None if signed is None else Value(signed[0], Decimal(signed[1]))
    if letter == "U":
        if not 1 <= len(data) <= 8 or not is_digits(hex_digits(data)):
            return None
        return Value(False, Decimal(int(hex_digits(data))))
    if letter in "IL":
        size = 2 if letter == "I" else 4
        if len(data) < size:
            return None
        number = int.from_bytes(data[:size], "little", signed=True)
        return Value(number < 0, Decimal(abs(number)))
    if letter == "R":
        if len(data) < 1:
            return None
        excess = max(0, len(data) - 16)
        if any(data[:excess]):
            return None
        form = data[excess:].rjust(16, b"\0")
        signed = read_signed_bytes(form[:8])
        fraction = hex_digits(form[8:])
        if signed is None or not is_digits(fraction):
            return None
        return Value(signed[0], Decimal(signed[1]) + Decimal(int(fraction)).scaleb(-16))
    return None


# ---------------------------------------------------------------- writers

def signed_form(value):
    """The 8-byte F form of the integer part: 15 digits and the sign nibble."""
    return bytes.fromhex("%015d%s" % (value.integer() % 10 ** 15, "d" if value.negative else "c"))


def rounded_integer(value, rounding):
    first_limb = value.fraction_digits() // 10 ** 8
    away = (rounding == 1 and first_limb >= 50_000_000) or (rounding == 4 and first_limb >= 10_000_000)
    return value.integer() + (1 if away else 0)


def write_field(letter, value, length, rounding):
    """(result, bytes of the destination after the write); the destination is cleared first."""
    cleared = bytes(length)
    if letter == "A":
        text = ("-" if value.negative else "") + str(value.integer())
        if value.fraction_digits():
            text += "." + ("%016d" % value.fraction_digits()).rstrip("0")
        if len(text) + 1 > length:
            return -1, cleared
        return 0, text.encode() + bytes(length - len(text))
    if letter == "F":
        if value.integer() == 0:
            return 0, cleared
        form = signed_form(value)
        return 0, form.rjust(length, b"\0") if length >= 8 else form[8 - length:]
    if letter == "U":
        if length > 8:
            return -1, cleared
        return 0, bytes.fromhex("%0*d" % (2 * length, value.integer() % 10 ** (2 * length)))
    if letter in "IL":
        size, limit = (2, 32767) if letter == "I" else (4, 2_099_999_999)
        if length < size:
            return -1, cleared
        if letter == "I" and value.integer() > 32767:
            return -1, cleared
        if letter == "L" and value.integer() // 10 ** 8 > 20:
            return -1, cleared
        magnitude = rounded_integer(value, rounding)
        if magnitude > limit:
            return -1, cleared
        number = -magnitude if value.negative else magnitude
        return 0, number.to_bytes(size, "little", signed=True) + bytes(length - size)
    if letter == "R":
        if value.magnitude == 0:
            return 0, cleared
        form = signed_form(value) + bytes.fromhex("%016d" % value.fraction_digits())
        significant = form.lstrip(b"\0")
        if len(significant) > length:
            return -1, cleared
        return 0, significant.rjust(length, b"\0")
    raise ValueError(letter)


# ---------------------------------------------------------------- the two calls

def operand_bytes(operand):
    kind, data = operand
    return data.encode("latin-1") if kind == "t" else data


def operand_value(letter, operand, length):
    kind, data = operand
    if letter == "A":
        if kind != "t":
            raise ValueError("type A operand must be a text")
        return read_text(data, length)
    return read_field(letter, data, length)


def unsigned_to_text(data, dest_length):
    if not 1 <= len(data) <= 8 or dest_length < 1 or not is_digits(hex_digits(data)):
        return None
    text = hex_digits(data).lstrip("0") or "0"
    if len(text) > dest_length:
        return None
    return text.encode() + bytes(dest_length - len(text))


def text_to_unsigned(text, max_characters, dest_length):
    if max_characters < 0 or not 1 <= dest_length <= 8:
        return None
    if len(text) > min(max_characters, 31) or not is_digits(text):
        return None
    digits = text[-2 * dest_length:] if text else ""
    return bytes.fromhex(digits.zfill(2 * dest_length))


def convert(code, rounding, source, source_length, dest_length):
    """(result, rounding after, destination bytes)."""
    untouched = bytes([FILL]) * dest_length
    if code == "UA":
        out = unsigned_to_text(operand_bytes(source), dest_length)
        return (-1, rounding, untouched) if out is None else (0, rounding, out)
    if code == "AU":
        out = text_to_unsigned(source[1], source_length, dest_length)
        return (-1, rounding, untouched) if out is None else (0, rounding, out)
    if len(code) != 2 or code[0] not in TYPES or code[1] not in TYPES:
        return -1, rounding, untouched
    value = operand_value(code[0], source, source_length)
    if value is None:
        return -1, rounding, untouched
    result, out = write_field(code[1], value, dest_length, rounding)
    return result, 2, out


def add_unsigned(first, second, dest_length):
    if not (1 <= len(first) <= 20 and 1 <= len(second) <= 20 and dest_length >= 1):
        return None
    if not is_digits(hex_digits(first)) or not is_digits(hex_digits(second)):
        return None
    longer = max(len(first), len(second))
    total = (int(hex_digits(first)) + int(hex_digits(second))) % 10 ** (2 * longer)
    out = bytes.fromhex("%0*d" % (2 * longer, total))
    return out.rjust(dest_length, b"\0") if longer <= dest_length else out[longer - dest_length:]


def operate(operation, a, b):
    """(Value, is an effective addition) or None."""
    if operation in "AS":
        if (operation == "A") == (a.negative == b.negative):
            total = a.magnitude + b.magnitude
            if total >= TEN_16:
                total -= TEN_16
            return Value(a.negative, total), True
        if a.magnitude >= b.magnitude:
            return Value(a.negative, a.magnitude - b.magnitude), False
        return Value(not a.negative, b.magnitude - a.magnitude), False
    if operation == "M":
        product = (a.magnitude * b.magnitude).quantize(ONE_FRACTION_STEP, rounding=decimal.ROUND_DOWN)
        if product >= TEN_16:
            return None
        return Value(a.negative != b.negative, product), False
    if operation == "D":
        if b.magnitude == 0:
            b = Value(False, Decimal(1))
        if a.magnitude == 0:
            quotient = Decimal(0)
        else:
            quotient = (a.magnitude / b.magnitude).quantize(ONE_FRACTION_STEP,
                                                            rounding=decimal.ROUND_DOWN)
        if quotient >= TEN_16:
            return None
        return Value(a.negative != b.negative, quotient), False
    return None


def calculate(code, rounding, first, first_length, second, second_length, dest_length, in_place):
    """(result, rounding after, destination bytes)."""
    untouched = operand_bytes(first) if in_place else bytes([FILL]) * dest_length
    if code == "AUUU":
        out = add_unsigned(operand_bytes(first), operand_bytes(second), dest_length)
        return (-1, rounding, untouched) if out is None else (0, rounding, out)
    if len(code) != 4 or any(letter not in TYPES for letter in code[1:]):
        return -1, rounding, untouched
    a = operand_value(code[1], first, first_length)
    b = operand_value(code[2], second, second_length)
    if a is None or b is None:
        return -1, rounding, untouched
    outcome = operate(code[0], a, b)
    if outcome is None:
        return -1, rounding, untouched
    value, is_addition = outcome
    if is_addition and code[3] in "FU":
        digits = 2 * dest_length - (1 if code[3] == "F" else 0)
        if 1 <= digits < 16:
            integer = value.integer() % 10 ** digits
            value = Value(value.negative, Decimal(integer) + Decimal(value.fraction_digits()).scaleb(-16))
    result, out = write_field(code[3], value, dest_length, rounding)
    return result, 2, out


# ---------------------------------------------------------------- case generation

class Generator:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        # How often an operand is made invalid; operations get fewer, so most reach the arithmetic.
        self.faults = 1.0

    def faulty(self, probability):
        return self.rng.random() < probability * self.faults

    def digits(self, count, leading_nonzero=True):
        if count == 0:
            return ""
        first = str(self.rng.randint(1 if leading_nonzero else 0, 9))
        return first + "".join(str(self.rng.randint(0, 9)) for _ in range(count - 1))

    def value(self):
        """A value with a bias towards the boundaries of the field types."""
        r = self.rng
        negative = r.random() < 0.4
        kind = r.randrange(9)
        if kind == 0:
            return Value(negative, Decimal(0))
        if kind == 1:
            return Value(negative, Decimal(r.randint(0, 999)))
        if kind == 2:
            return Value(negative, Decimal(self.digits(r.randint(1, 16))))
        if kind == 3:
            boundary = r.choice([999999999999999, 10 ** 15, 9999999999999999, 32767, 32768, 32766,
                                 2099999999, 2100000000, 2147483647, 2147483648, 99999999,
                                 100000000, 1, 9, 10, 99, 100, 5000000000000000])
            return Value(negative, Decimal(boundary))
        if kind == 4:
            return Value(negative, Decimal("0." + self.digits(r.randint(1, 16), False)))
        if kind == 5:
            integer = self.digits(r.randint(1, 16))
            return Value(negative, Decimal(integer + "." + self.digits(r.randint(1, 16), False)))
        if kind == 6:
            integer = r.choice([0, 1, 2, 41, 32766, 32767, 2099999998, 2099999999, 12345])
            tail = r.choice(["0.5", "0.4999999999999999", "0.1", "0.0999999999999999",
                             "0.9999999999999999", "0.0000000000000001", "0.5000000000000001"])
            return Value(negative, Decimal(integer) + Decimal(tail))
        if kind == 7:
            return Value(negative, Decimal("0." + "0" * r.randint(0, 15) + "1"))
        integer = self.digits(r.randint(1, 8))
        return Value(negative, Decimal(integer + "." + self.digits(r.randint(1, 4), False)))

    # -- type A

    def text_of(self, value):
        r = self.rng
        integer = str(value.integer())
        if len(integer) < 16 and r.random() < 0.15:
            integer = "0" * r.randint(1, 16 - len(integer)) + integer
        text = integer
        if value.fraction_digits():
            fraction = ("%016d" % value.fraction_digits()).rstrip("0")
            if len(fraction) < 16 and r.random() < 0.15:
                fraction += "0" * r.randint(1, 16 - len(fraction))
            text += "." + fraction
        elif r.random() < 0.1:
            text += "." + "0" * r.randint(1, 16)
        return ("-" if value.negative else "") + text

    def broken_text(self):
        r = self.rng
        return r.choice([".5", "12.", "-", "1a", "1.2.3", "+1", "--1", "1-", "-.5", "x",
                         "1" * 17, "0." + "1" * 17, "1" * 16 + "." + "1" * 15,
                         "1" * 16 + "." + "1" * 14, "-" + "9" * 16 + "." + "9" * 14, "12,5",
                         "", "-0", "0", "0.0000000000000000"])

    def text_operand(self, value):
        r = self.rng
        text = self.broken_text() if self.faulty(0.12) else self.text_of(value)
        body = len(text) - (1 if text.startswith("-") else 0)
        length = max(body - 1, 0) if self.faulty(0.1) else r.choice([body, 31, 40])
        return ("t", text), length

    # -- packed and binary types

    def signed_bytes(self, value, length):
        form = signed_form(value) if value.integer() % 10 ** 15 or value.negative or self.rng.random() < 0.5 else bytes(8)
        return form.rjust(length, b"\0") if length >= 8 else form[8 - length:]

    def corrupt_nibble(self, data, positions, choices):
        data = bytearray(data)
        position = self.rng.choice(positions)
        nibble = self.rng.choice(choices)
        index = position // 2
        if position % 2 == 0:
            data[index] = (nibble << 4) | (data[index] & 0x0F)
        else:
            data[index] = (data[index] & 0xF0) | nibble
        return bytes(data)

    def signed_operand(self, value):
        r = self.rng
        needed = (len(str(value.integer() % 10 ** 15)) + 2) // 2
        length = r.choice([r.randint(needed, 8), r.randint(needed, 20), r.randint(1, 8), 4, 5, 7, 8])
        data = self.signed_bytes(value, length)
        fault = r.random() / self.faults
        if fault < 0.06:
            data = self.corrupt_nibble(data, [2 * length - 1], [0, 1, 9, 0xA, 0xB, 0xE, 0xF])
        elif fault < 0.12:
            data = self.corrupt_nibble(data, list(range(2 * length - 1)), [0xA, 0xB, 0xC, 0xD, 0xE, 0xF])
        elif fault < 0.15:
            length = r.randint(9, 20)
            data = bytes(length - 9) + bytes([r.randint(1, 0x99)]) + signed_form(value)
            data = bytes.fromhex(re.sub("[a-f]", "1", data.hex()[:-1]) + data.hex()[-1])
        elif fault < 0.17:
            length = 21
            data = signed_form(value).rjust(21, b"\0")
        return ("x", data), length

    def unsigned_operand(self, value):
        r = self.rng
        integer = value.integer() % 10 ** 16
        needed = (len(str(integer)) + 1) // 2
        length = r.choice([r.randint(needed, 8), 8, r.randint(1, 8)])
        if self.faulty(0.05):
            length = 9
        data = bytes.fromhex("%0*d" % (2 * length, integer % 10 ** (2 * length)))
        if self.faulty(0.08):
            data = self.corrupt_nibble(data, list(range(2 * length)), [0xA, 0xB, 0xC, 0xD, 0xE, 0xF])
        return ("x", data), length

    def integer_operand(self, value, size):
        r = self.rng
        low, high = (-32768, 32767) if size == 2 else (-2 ** 31, 2 ** 31 - 1)
        number = -value.integer() if value.negative else value.integer()
        if not low <= number <= high:
            number = r.choice([low, high, 0, r.randint(low, high), r.randint(-300, 300)])
        data = number.to_bytes(size, "little", signed=True)
        shape = r.random() / self.faults
        if shape < 0.05:
            data = data[:-1]
        elif shape < 0.1:
            data += bytes([r.randint(0, 255)])
        return ("x", data), len(data)

    def fixed_point_operand(self, value):
        r = self.rng
        if value.magnitude == 0 and not value.negative:
            form = bytes(16)
        else:
            form = signed_form(value) + bytes.fromhex("%016d" % value.fraction_digits())
            if value.integer() % 10 ** 15 == 0 and r.random() < 0.3:
                form = bytes(8) + form[8:]
        significant = len(form.lstrip(b"\0"))
        length = r.choice([16, 16, 16, r.randint(max(significant, 1), 16), r.randint(16, 18)])
        data = form.rjust(length, b"\0")[-length:]
        fault = r.random() / self.faults
        if fault < 0.05 and length >= 8:
            data = self.corrupt_nibble(data, [2 * length - 17], [0, 1, 9, 0xA, 0xB, 0xE, 0xF])
        elif fault < 0.1 and length >= 8:
            data = self.corrupt_nibble(data, list(range(2 * length - 16, 2 * length)), [0xA, 0xC, 0xF])
        elif fault < 0.13:
            data = bytes([r.randint(1, 255)]) + form
            length = 17
        return ("x", data), length

    def operand(self, letter, value=None):
        value = self.value() if value is None else value
        if letter == "A":
            return self.text_operand(value)
        if letter == "F":
            return self.signed_operand(value)
        if letter == "U":
            return self.unsigned_operand(value)
        if letter == "I":
            return self.integer_operand(value, 2)
        if letter == "L":
            return self.integer_operand(value, 4)
        return self.fixed_point_operand(value)

    def dest_length(self, letter):
        r = self.rng
        if letter == "A":
            return r.choice([1, 2, 4, 9, 15, 17, 17, 20, 36, 36, 36])
        if letter == "F":
            return r.choice([1, 2, 4, 5, 7, 8, 8, 10, 20, r.randint(1, 21)])
        if letter == "U":
            return r.choice([1, 2, 4, 8, 8, 9, r.randint(1, 8)])
        if letter == "I":
            return r.choice([2, 2, 2, 1, 3])
        if letter == "L":
            return r.choice([4, 4, 4, 3, 5])
        return r.choice([16, 16, 16, 8, 9, 12, 17, 20])

    def rounding(self):
        return self.rng.choice([1, 2, 4])

    def second_value(self, operation, first_value):
        """A second operand chosen to reach the interesting paths of each operation."""
        r = self.rng
        pick = r.random()
        if operation in "AS" and pick < 0.25:
            return Value(r.random() < 0.5, first_value.magnitude)
        if operation == "D" and pick < 0.15:
            return Value(r.random() < 0.3, Decimal(0))
        if operation == "D" and pick < 0.3:
            return Value(r.random() < 0.5, Decimal("0." + "0" * r.randint(0, 15) + "1"))
        if operation == "M" and pick < 0.3:
            return Value(r.random() < 0.5, Decimal(self.digits(r.randint(8, 16))))
        return self.value()


def format_operand(operand):
    kind, data = operand
    return "t:" + data if kind == "t" else "x:" + data.hex().upper()


def main():
    gen = Generator(20240521)
    lines = [line for line in __doc__.splitlines()]
    out = ["# " + line if line else "#" for line in lines]

    def conversion_case(code):
        rounding = gen.rounding()
        if code[0] in TYPES:
            source, source_length = gen.operand(code[0])
        else:
            source, source_length = gen.operand("F")
        if code == "UA" and gen.rng.random() < 0.05:
            source, source_length = ("x", bytes(9)), 9
        if code == "AU" and gen.rng.random() < 0.75:
            digits = gen.digits(gen.rng.choice([0, 1, 2, 3, 8, 15, 16, 17, 31, 32]), False)
            source, source_length = ("t", digits), gen.rng.choice([len(digits), 40])
        dest_length = gen.dest_length(code[1] if code[1] in TYPES else "A")
        result, after, dest = convert(code, rounding, source, source_length, dest_length)
        out.append("C %s %d %s %d %d %d %d %s" % (code, rounding, format_operand(source),
                                                  source_length, dest_length, result, after,
                                                  dest.hex().upper()))

    def operation_case(code, in_place=False):
        rounding = gen.rounding()
        first_value = gen.value()
        first, first_length = gen.operand(code[1] if code[1] in TYPES else "F", first_value)
        second, second_length = gen.operand(code[2] if code[2] in TYPES else "F",
                                            gen.second_value(code[0], first_value))
        if code == "AUUU" and gen.rng.random() < 0.4:
            first_length = gen.rng.randint(1, 21)
            second_length = gen.rng.randint(1, 21)
            first = ("x", bytes.fromhex(gen.digits(2 * first_length, False)))
            second = ("x", bytes.fromhex(gen.digits(2 * second_length, False)))
        dest_length = first_length if in_place else gen.dest_length(code[3] if code[3] in TYPES else "A")
        if code == "AUUU" and not in_place:
            dest_length = gen.rng.randint(1, 22)
        result, after, dest = calculate(code, rounding, first, first_length, second,
                                        second_length, dest_length, in_place)
        out.append("%s %s %d %s %d %s %d %d %d %d %s" % (
            "KS" if in_place else "K", code, rounding, format_operand(first), first_length,
            format_operand(second), second_length, dest_length, result, after, dest.hex().upper()))

    out.append("# Every pair of type letters, the direct codes among them")
    for source in TYPES:
        for dest in TYPES:
            for _ in range(25):
                conversion_case(source + dest)
    out.append("# The conversion codes the program keeps")
    for code in TABLE_CONVERSIONS:
        for _ in range(15):
            conversion_case(code)
    out.append("# Codes with a letter that is no type")
    for code in ["XA", "AX", "fa", "F0"]:
        conversion_case(code)
    gen.faults = 0.3
    out.append("# Every operation with every combination of letters")
    for operation in "ASMD":
        for a in TYPES:
            for b in TYPES:
                for c in TYPES:
                    for _ in range(3):
                        operation_case(operation + a + b + c)
    out.append("# The operation codes the program keeps")
    for code in TABLE_OPERATIONS:
        for _ in range(12 if code != "AUUU" else 60):
            operation_case(code)
    out.append("# Results written over the first operand")
    for code in ["AFFF", "SFFF", "MRRR", "DRRR", "ARRR", "SRRR", "ALLL", "AUUU", "AUUU", "MIII",
                 "DFFF", "AFFF", "AFFF"]:
        for _ in range(10):
            operation_case(code, in_place=True)
    out.append("# Operation letters other than A, S, M and D, and letters that are no type")
    for code in ["XFFF", "afff", "AXFF", "AFXF", "AFFX", "=FFF"]:
        for _ in range(2):
            operation_case(code)
    out.append(END_MARK)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
