#!/usr/bin/env python3
"""Draws the desk's own line icons (centre tool bar, tool strip, preset buttons) as SVG.

Run from the repository root after changing a drawing; the SVG files are committed.
Each icon is drawn on a 24 x 24 grid in one stroke colour per state."""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                    'src', 'platform', 'lumeoresource', 'qrc')
NORMAL = '#d2d2d2'
DISABLED = '#7a7e86'
ACTIVE = '#e2640c'


def svg(body, colour, size=24):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 24 24">'
            '<g fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round" '
            'stroke-linejoin="round">%s</g></svg>\n') % (size, size, colour, body.replace('FILL', colour))


ARROW_L = '<path d="M9 7 L4 11 L9 15"/><path d="M4 11 H15 A5 5 0 0 1 15 21 H11"/>'
ARROW_R = '<path d="M15 7 L20 11 L15 15"/><path d="M20 11 H9 A5 5 0 0 0 9 21 H13"/>'
LOCK_BODY = '<rect x="5" y="11" width="14" height="10" rx="1.5"/><path d="M12 15 V17"/>'
MAGNIFIER = '<circle cx="10" cy="10" r="6"/><path d="M14.5 14.5 L20 20"/>'

TOOLBAR = {
    'undo': ARROW_L,
    'redo': ARROW_R,
    'lock': LOCK_BODY + '<path d="M8 11 V8 A4 4 0 0 1 16 8 V11"/>',
    'unlock': LOCK_BODY + '<path d="M8 11 V8 A4 4 0 0 1 16 7"/>',
    'clear': '<path d="M4 7 H20"/><path d="M9 7 V4 H15 V7"/><path d="M6 7 L7 21 H17 L18 7"/>'
             '<path d="M10 11 V17"/><path d="M14 11 V17"/>',
    'zoomout': MAGNIFIER + '<path d="M7 10 H13"/>',
    'zoomin': MAGNIFIER + '<path d="M7 10 H13"/><path d="M10 7 V13"/>',
    'autozoom': '<path d="M4 9 V4 H9"/><path d="M15 4 H20 V9"/><path d="M20 15 V20 H15"/>'
                '<path d="M9 20 H4 V15"/><rect x="8" y="8" width="8" height="8"/>',
    'swapwindow': '<rect x="3" y="5" width="7" height="6"/><rect x="14" y="13" width="7" height="6"/>'
                  '<path d="M13 8 H20 L17.5 5.5"/><path d="M11 16 H4 L6.5 18.5"/>',
    'flyback': '<rect x="3" y="3" width="18" height="18" rx="1" stroke-dasharray="3 2"/>'
               '<path d="M21 21 L12 12"/><path d="M12 17 V12 H17"/>',
    'freeze': '<path d="M12 3 V21"/><path d="M4.2 7.5 L19.8 16.5"/><path d="M4.2 16.5 L19.8 7.5"/>'
              '<path d="M9.5 4.5 L12 7 L14.5 4.5"/><path d="M9.5 19.5 L12 17 L14.5 19.5"/>',
    'black': '<rect x="3" y="4" width="18" height="12" rx="1"/><path d="M8 20 H16"/><path d="M12 16 V20"/>',
    'blackon': '<rect x="3" y="4" width="18" height="12" rx="1" fill="FILL"/><path d="M8 20 H16"/>'
               '<path d="M12 16 V20"/>',
}

# Tool strip buttons of the "Setting" page (34 x 34 icon labels).
STRIP = {
    'input': '<rect x="9" y="5" width="12" height="14" rx="1"/><path d="M3 12 H14"/><path d="M11 9 L14 12 L11 15"/>',
    'output': '<rect x="3" y="5" width="12" height="14" rx="1"/><path d="M10 12 H21"/><path d="M18 9 L21 12 L18 15"/>',
    'play': '<circle cx="12" cy="12" r="9"/><path d="M10 8 L16 12 L10 16 Z"/>',
    'modechange': '<path d="M4 9 H18 L15 6"/><path d="M20 15 H6 L9 18"/>',
    'syncmode': '<path d="M19 10 A7 7 0 0 0 6 8 L5 5"/><path d="M5 14 A7 7 0 0 0 18 16 L19 19"/>'
                '<path d="M5 8 H8"/><path d="M19 16 H16"/>',
    'teleprompter': '<rect x="3" y="4" width="18" height="13" rx="1"/><path d="M7 8 H17"/><path d="M7 11 H17"/>'
                    '<path d="M7 14 H13"/><path d="M9 21 H15"/>',
    'drawframe': '<rect x="4" y="4" width="16" height="16" stroke-dasharray="3 2"/><rect x="8" y="8" width="8" height="8"/>',
    'outputmap': '<rect x="3" y="3" width="7" height="7"/><rect x="14" y="14" width="7" height="7"/>'
                 '<path d="M10 6.5 H17.5 V14"/><path d="M15.5 12 L17.5 14 L19.5 12"/>',
    'hdr': '<rect x="2.5" y="6" width="19" height="12" rx="2"/><path d="M6 9.5 V14.5"/><path d="M9 9.5 V14.5"/>'
           '<path d="M6 12 H9"/><path d="M11.5 9.5 V14.5 H13 A2.5 2.5 0 0 0 13 9.5 Z"/><path d="M17 14.5 V9.5 H18.5 A1.3 1.3 0 0 1 18.5 12 H17 L19 14.5"/>',
    '3d': '<path d="M12 3 L20 7.5 V16.5 L12 21 L4 16.5 V7.5 Z"/><path d="M4 7.5 L12 12 L20 7.5"/><path d="M12 12 V21"/>',
    'presetnew': '<rect x="4" y="3" width="13" height="17" rx="1"/><path d="M7 8 H14"/><path d="M7 11 H12"/>'
                 '<circle cx="17" cy="17" r="4.5" fill="#26292f"/><path d="M17 15 V19"/><path d="M15 17 H19"/>',
}

# The four preset-panel buttons (theme image keys).
PRESET = {
    'savepreset': '<path d="M4 4 H17 L20 7 V20 H4 Z"/><rect x="8" y="4" width="8" height="5"/><rect x="7" y="13" width="10" height="7"/>',
    'loadpreset': '<path d="M3 7 H9 L11 9 H21 V19 H3 Z"/><path d="M12 11 V17"/><path d="M9.5 14.5 L12 17 L14.5 14.5"/>',
    'clearonepreset': '<rect x="4" y="4" width="16" height="16" rx="1"/><path d="M9 9 L15 15"/><path d="M15 9 L9 15"/>',
    'clearpreset': '<rect x="7" y="3" width="14" height="14" rx="1"/><path d="M3 7 V21 H17"/>'
                   '<path d="M11 7 L17 13"/><path d="M17 7 L11 13"/>',
}


def splice(rows, columns):
    """A screen divided into rows x columns: the splicing layout buttons."""
    x0, y0, w, h = 3.0, 5.0, 18.0, 14.0
    body = '<rect x="3" y="5" width="18" height="14" rx="1"/>'
    for r in range(1, rows):
        y = y0 + h * r / rows
        body += '<path d="M3 %.2f H21"/>' % y
    for c in range(1, columns):
        x = x0 + w * c / columns
        body += '<path d="M%.2f 5 V19"/>' % x
    return body


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write(text)
    return path


def main():
    written = []
    for name, body in TOOLBAR.items():
        written.append(write('Resource/Images/centertool/%s_normal.svg' % name, svg(body, NORMAL)))
        written.append(write('Resource/Images/centertool/%s_disabled.svg' % name, svg(body, DISABLED)))
        written.append(write('Resource/Images/centertool/%s_active.svg' % name, svg(body, ACTIVE)))
    for name, body in STRIP.items():
        written.append(write('Resource/tooldesk/Setting/%s_normal.svg' % name, svg(body, NORMAL, 34)))
        written.append(write('Resource/tooldesk/Setting/%s_disabled.svg' % name, svg(body, DISABLED, 34)))
    for rows, columns in ((1, 1), (1, 2), (2, 1), (1, 3), (3, 1), (2, 2), (1, 4), (4, 1)):
        name = 'splice_%d%d' % (rows, columns)
        written.append(write('Resource/tooldesk/Setting/%s_normal.svg' % name, svg(splice(rows, columns), NORMAL, 34)))
    for name, body in PRESET.items():
        written.append(write('Resource/Images/preset/%s.svg' % name, svg(body, NORMAL, 18)))
    written += effects()
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '  <qresource prefix="/">',
           '    <file>Resource/Style/stagedesk.qss</file>', '    <file>Resource/Style/tooldesk.qss</file>']
    qrc += ['    <file>%s</file>' % p for p in sorted(written)]
    qrc += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(ROOT, 'deskicons.qrc'), 'w') as f:
        f.write('\n'.join(qrc))



# --- The switching effects' pictures: PNG, as the settings page names them ------------
# Drawn from line segments and circles by their distance to each pixel, four times the
# size, then averaged down: a small renderer of our own so no drawing library is needed.
import math
import struct
import zlib


def _segments_of_rect(x0, y0, x1, y1):
    return [((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))]


def _diamond(cx, cy, r):
    p = [(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)]
    return [(p[i], p[(i + 1) % 4]) for i in range(4)]


def _arrow(x0, y0, x1, y1, head=3.0):
    a = math.atan2(y1 - y0, x1 - x0)
    out = [((x0, y0), (x1, y1))]
    for s in (1, -1):
        out.append(((x1, y1), (x1 - head * math.cos(a + s * 0.6), y1 - head * math.sin(a + s * 0.6))))
    return out


def _seg_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _render(segments, circles, size, rgb, width=1.8):
    scale = size / 24.0
    pixels = bytearray()
    for y in range(size):
        pixels.append(0)  # filter: none
        for x in range(size):
            cover = 0.0
            for sy in (0.125, 0.375, 0.625, 0.875):
                for sx in (0.125, 0.375, 0.625, 0.875):
                    gx, gy = (x + sx) / scale, (y + sy) / scale
                    d = min([_seg_distance(gx, gy, a, b) for a, b in segments]
                            + [abs(math.hypot(gx - cx, gy - cy) - r) for cx, cy, r in circles] + [99.0])
                    cover += 1.0 if d <= width / 2 else 0.0
            pixels += bytes(rgb) + bytes([int(round(255 * cover / 16.0))])
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(bytes(pixels), 9)) + chunk(b'IEND', b''))


EFFECT_NAMES = ('CutIn,FadeInFadeOut,UpperLeftFlyIn,LeftFlyIn,DownLeftFlyIn,BottomFlyIn,DownRightFlyIn,RightFlyIn,'
                'UpperRightFlyIn,TopFlyIn,LeftRightExtension,UpDownExtension,ZoomIn,UpperLeftCutIn,LeftCutIn,'
                'DownLeftCutIn,BottomCutIn,DownRightCutIn,RightCutIn,UpperRightCutIn,TopCutIn,SplitVerticallyIn,'
                'SplitHorizontallyIn,ZoomOut,ZoomInRectangle,ZoomOutRectangle,ZoomInCircle,ZoomOutCircle,'
                'ZoomInDiamond,ZoomOutDiamond,windowShade').split(',')
# Where each directed effect comes from, as a unit step on the 24 grid.
DIRECTIONS = {'UpperLeft': (-1, -1), 'Left': (-1, 0), 'DownLeft': (-1, 1), 'Bottom': (0, 1),
              'DownRight': (1, 1), 'Right': (1, 0), 'UpperRight': (1, -1), 'Top': (0, -1)}


def effect(name):
    frame = _segments_of_rect(4, 6, 20, 18)
    circles = []
    for prefix, (dx, dy) in DIRECTIONS.items():
        if name in (prefix + 'FlyIn', prefix + 'CutIn'):
            sx, sy = 12 + dx * 7, 12 + dy * 5
            segs = frame + _arrow(sx, sy, 12 - dx * 1.5, 12 - dy * 1.5)
            if name.endswith('CutIn'):  # a cut: a bar where the picture starts
                px, py = -dy, dx
                n = math.hypot(px, py)
                px, py = px / n * 3, py / n * 3
                segs.append(((sx + px, sy + py), (sx - px, sy - py)))
            return segs, circles
    if name == 'CutIn':
        return frame + [((12, 3), (12, 21))], circles
    if name == 'FadeInFadeOut':
        return _segments_of_rect(3, 5, 15, 14) + _segments_of_rect(9, 10, 21, 19), circles
    if name == 'LeftRightExtension':
        return frame + _arrow(12, 12, 5.5, 12) + _arrow(12, 12, 18.5, 12), circles
    if name == 'UpDownExtension':
        return frame + _arrow(12, 12, 12, 7.5) + _arrow(12, 12, 12, 16.5), circles
    if name == 'SplitVerticallyIn':
        return frame + [((12, 6), (12, 18))] + _arrow(5, 12, 10, 12) + _arrow(19, 12, 14, 12), circles
    if name == 'SplitHorizontallyIn':
        return frame + [((4, 12), (20, 12))] + _arrow(12, 7, 12, 10.5) + _arrow(12, 17, 12, 13.5), circles
    if name in ('ZoomIn', 'ZoomOut'):
        segs = _segments_of_rect(9, 9.5, 15, 14.5)
        for cx, cy, ix, iy in ((3, 4, 8, 8.5), (21, 4, 16, 8.5), (3, 20, 8, 15.5), (21, 20, 16, 15.5)):
            segs += _arrow(ix, iy, cx, cy, 2.5) if name == 'ZoomIn' else _arrow(cx, cy, ix, iy, 2.5)
        return segs, circles
    if name.endswith('Rectangle'):
        return frame + _segments_of_rect(9, 10, 15, 14), circles
    if name.endswith('Circle'):
        return frame, [(12, 12, 2.5), (12, 12, 5)]
    if name.endswith('Diamond'):
        return frame + _diamond(12, 12, 2.5) + _diamond(12, 12, 5), circles
    if name == 'windowShade':
        return frame + [((4, y), (20, y)) for y in (9, 12, 15)], circles
    raise ValueError(name)


def effects():
    written = []
    rgb = tuple(int(NORMAL[i:i + 2], 16) for i in (1, 3, 5))
    for name in EFFECT_NAMES:
        segments, circles = effect(name)
        # The zoom-out variants point inward: arrows from the frame to the centre.
        if name in ('ZoomOutRectangle', 'ZoomOutCircle', 'ZoomOutDiamond'):
            segments = segments + _arrow(4, 6, 8.5, 9.5, 2.5) + _arrow(20, 18, 15.5, 14.5, 2.5)
        elif name in ('ZoomInRectangle', 'ZoomInCircle', 'ZoomInDiamond'):
            segments = segments + _arrow(8.5, 9.5, 5, 7, 2.5) + _arrow(15.5, 14.5, 19, 17, 2.5)
        path = 'Resource/tooldesk/System/Effect/%s.png' % name
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'wb') as f:
            f.write(_render(segments, circles, 34, rgb))
        written.append(path)
    return written


if __name__ == '__main__':
    main()
