"""A tiny anti-aliased rasteriser and PNG / ICO writer (standard library only).

Shapes are signed distance functions over a 32 x 32 design square (negative inside);
a layer paints a shape with a colour that may depend on the point. Each pixel is
supersampled, so edges and the colour changes inside a shape are smooth at any size.
"""

import math
import struct
import zlib

DESIGN = 32.0
SUBSAMPLES = 4  # per axis


# Signed distance primitives and combinators. A shape is a function (x, y) -> distance.

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Not an exact distance, but close enough near the edge, which is all that matters here.
    def d(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        return (math.hypot(u, v) - 1.0) * min(rx, ry)
    return d


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return d


def polygon(points):
    """Convex or concave polygon, points in order."""
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return d


def rotated(shape, cx, cy, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def d(x, y):
        dx, dy = x - cx, y - cy
        return shape(cx + c * dx + s * dy, cy - s * dx + c * dy)
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def ring(shape, half_width):
    return lambda x, y: abs(shape(x, y)) - half_width


def grown(shape, by):
    return lambda x, y: shape(x, y) - by


# Colours are (r, g, b) or (r, g, b, a) with components 0..255 and alpha 0..1.

def shade(rgb, factor):
    return tuple(max(0.0, min(255.0, c * factor)) for c in rgb[:3])


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]  # premultiplied

    def paint(self, shape, colour):
        """Paint a shape; colour is an RGB(A) tuple or a function (x, y) -> RGB(A)."""
        paint_at = colour if callable(colour) else (lambda x, y: colour)
        scale = DESIGN / self.size
        n = SUBSAMPLES
        for py in range(self.size):
            row = self.pixels[py]
            for px in range(self.size):
                r = g = b = a = 0.0
                for sy in range(n):
                    y = (py + (sy + 0.5) / n) * scale
                    for sx in range(n):
                        x = (px + (sx + 0.5) / n) * scale
                        if shape(x, y) <= 0.0:
                            c = paint_at(x, y)
                            alpha = c[3] if len(c) > 3 else 1.0
                            r += c[0] * alpha
                            g += c[1] * alpha
                            b += c[2] * alpha
                            a += alpha
                if a == 0.0:
                    continue
                k = 1.0 / (n * n)
                r, g, b, a = r * k, g * k, b * k, a * k
                dr, dg, db, da = row[px]
                row[px] = (r + dr * (1 - a), g + dg * (1 - a), b + db * (1 - a), a + da * (1 - a))

    def rgba_rows(self):
        """Straight-alpha 8-bit RGBA rows, top to bottom."""
        rows = []
        for row in self.pixels:
            out = bytearray()
            for r, g, b, a in row:
                if a <= 0.0:
                    out += b"\0\0\0\0"
                    continue
                out += bytes(int(round(min(255.0, max(0.0, c / a)))) for c in (r, g, b))
                out.append(int(round(min(1.0, a) * 255)))
            rows.append(bytes(out))
        return rows


def png_bytes(canvas):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in canvas.rgba_rows())
    header = struct.pack(">IIBBBBB", canvas.size, canvas.size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def _dib_bytes(canvas):
    """An icon image in the classic form: 32-bit BGRA bitmap, bottom-up, then the AND mask."""
    size = canvas.size
    rows = canvas.rgba_rows()
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    mask = bytearray()
    mask_stride = ((size + 31) // 32) * 4
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(size):
            r, g, b, a = row[4 * x:4 * x + 4]
            colour += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(colour) + bytes(mask)


def ico_bytes(canvases):
    images = [_dib_bytes(c) for c in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for canvas, data in zip(canvases, images):
        side = canvas.size if canvas.size < 256 else 0
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)
