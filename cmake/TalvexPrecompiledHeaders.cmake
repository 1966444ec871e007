# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Precompiled headers. Most of a build's time went on parsing the same Qt
# headers in every source of the program and its window tests, and
# GoogleTest's in every file of the rules tests. Each group of targets that
# share their compile flags parses them once:
#  - the program's layers: talvex_controls makes the header from the list
#    below, the layers above it reuse it;
#  - the window tests: window_test_support makes it with Qt Test added, each
#    test program reuses it;
#  - the rules tests: GoogleTest alone.
# Nothing else changes: every file still includes what it uses, and a build
# with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON shows a file that leans on a
# precompiled header for an include it lacks.

# The Qt headers most of the program's sources include.
set(TALVEX_QT_WIDGETS_HEADERS
    <QAccessible>
    <QAccessibleWidget>
    <QAction>
    <QApplication>
    <QCheckBox>
    <QClipboard>
    <QComboBox>
    <QKeySequence>
    <QLabel>
    <QLineEdit>
    <QListWidget>
    <QPlainTextEdit>
    <QPointer>
    <QPushButton>
    <QString>
    <QStringList>
    <QTabWidget>
    <QVariant>
    <QWidget>
)

