/*
 * Shows help pages whose pixel sizes follow the zoom. loadResource rewrites the sizes in the text
 * as a page is read, and doSetSource then corrects the headings in the finished document. A zoom
 * change reloads the current source, so sizes are worked out again from the page's own text and
 * never from scaled ones.
 */
#include "game/dialogs/help_browser.h"

#include "platform/zoom.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    OnZoomChange(this, [this] {
        if (!source().isEmpty())
            reload();
    });
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || ZoomOf(this) == 1)
        return resource;
    QString html = resource.typeId() == QMetaType::QByteArray
                       ? QString::fromUtf8(resource.toByteArray())
                       : resource.toString();
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
    QString zoomed;
    // The end of the text copied so far. What lies between two matches is copied unchanged and the
    // tail is added after the loop, so a page without pixel sizes comes out whole.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pixels.globalMatch(html)) {
        zoomed += html.mid(done, match.capturedStart() - done);
        zoomed += QStringLiteral("%1px").arg(Zoomed(this, match.captured(1).toInt()));
        done = match.capturedEnd();
    }
    zoomed += html.mid(done);
    return zoomed;
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    QTextBrowser::doSetSource(name, type);
    // A heading's size is otherwise its level's step above the widget's font, which neither
    // the page's style nor the zoom reaches: the page's pixel size is the one it is drawn at.
    QTextCursor cursor(document());
    bool changed = false;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat format = it.fragment().charFormat();
            if (!format.hasProperty(QTextFormat::FontPixelSize) ||
                !format.hasProperty(QTextFormat::FontSizeAdjustment))
                continue;
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            cursor.setPosition(it.fragment().position());
            cursor.setPosition(it.fragment().position() + it.fragment().length(),
                               QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
            changed = true;
        }
    }
    // The base class has already scrolled to the anchor, but headings of another size move the
    // lines below them, so the anchor is sought again.
    if (changed && !source().fragment().isEmpty())
        scrollToAnchor(source().fragment());
}
