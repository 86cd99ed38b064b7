#pragma once

// The clipboard's text, none when it holds no text.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include <optional>

namespace kavozr {

inline std::optional<QString> Zwischenablagetext() {
    const QMimeData* inhalt = QGuiApplication::clipboard()->mimeData();
    if (!inhalt || !inhalt->hasText())
        return std::nullopt;
    return inhalt->text();
}

} // namespace kavozr
