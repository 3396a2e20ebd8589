#!/usr/bin/python3
"""Draws the plug-in's two icons into plugin/icons/.

classifier.png: 22 x 22 RGBA, a small tree over a red and white classified grid.
about.png: 32 x 32 RGBA, a white question mark on a blue disc.
Run with /usr/bin/python3 (PyQt5 comes with python3-qgis).
"""

import os
import sys

from PyQt5.QtCore import QPointF, QRectF, Qt
from PyQt5.QtGui import QBrush, QColor, QFont, QGuiApplication, QImage, QPainter, QPen

ICON_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "plugin", "icons")


def new_image(size):
    image = QImage(size, size, QImage.Format_ARGB32)
    image.fill(Qt.transparent)
    return image


def draw_classifier(path):
    image = new_image(22)
    p = QPainter(image)
    p.setRenderHint(QPainter.Antialiasing)
    # Classified grid: presence cells red, absence cells white.
    cells = ["1100", "1110", "0111", "0011"]
    for row, line in enumerate(cells):
        for col, value in enumerate(line):
            colour = QColor(214, 39, 40) if value == "1" else QColor(255, 255, 255)
            p.fillRect(QRectF(1 + col * 5, 1 + row * 5, 5, 5), colour)
    p.setPen(QPen(QColor(90, 90, 90), 1))
    p.setBrush(Qt.NoBrush)
    p.drawRect(QRectF(1.5, 1.5, 19, 19))
    # A small decision tree on top: root, two branches, four leaves.
    p.setPen(QPen(QColor(30, 90, 30), 1.6))
    root = QPointF(11, 5)
    mids = [QPointF(6.5, 11), QPointF(15.5, 11)]
    leaves = [QPointF(4, 17), QPointF(9, 17), QPointF(13, 17), QPointF(18, 17)]
    for i, mid in enumerate(mids):
        p.drawLine(root, mid)
        p.drawLine(mid, leaves[2 * i])
        p.drawLine(mid, leaves[2 * i + 1])
    p.setBrush(QBrush(QColor(46, 139, 46)))
    p.setPen(QPen(QColor(20, 70, 20), 0.8))
    for point in [root] + mids + leaves:
        p.drawEllipse(point, 1.8, 1.8)
    p.end()
    return image.save(path, "PNG")


def draw_about(path):
    image = new_image(32)
    p = QPainter(image)
    p.setRenderHint(QPainter.Antialiasing)
    p.setRenderHint(QPainter.TextAntialiasing)
    p.setPen(QPen(QColor(20, 60, 140), 1))
    p.setBrush(QBrush(QColor(40, 100, 210)))
    p.drawEllipse(QRectF(1, 1, 30, 30))
    font = QFont("DejaVu Sans")
    font.setBold(True)
    font.setPixelSize(24)
    p.setFont(font)
    p.setPen(QColor(255, 255, 255))
    p.drawText(QRectF(0, 0, 32, 32), Qt.AlignCenter, "?")
    p.end()
    return image.save(path, "PNG")


def main():
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    app = QGuiApplication(sys.argv)  # noqa: F841 - fonts need a GUI application
    os.makedirs(ICON_DIR, exist_ok=True)
    ok = draw_classifier(os.path.join(ICON_DIR, "classifier.png"))
    ok = draw_about(os.path.join(ICON_DIR, "about.png")) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
