#include "game/dialogs/help_browser.h"

#include "platform/zoom.h"

#include <QRegularExpression>
#include <QTextDocument>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    OnZoomChange(this, [this] {
        if (!source().isEmpty())
            reload();
    });
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || Zoom() == 1)
        return resource;
    QString html = resource.typeId() == QMetaType::QByteArray
                       ? QString::fromUtf8(resource.toByteArray())
                       : resource.toString();
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
    QString zoomed;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pixels.globalMatch(html)) {
        zoomed += html.mid(done, match.capturedStart() - done);
        zoomed += QStringLiteral("%1px").arg(Zoomed(match.captured(1).toInt()));
        done = match.capturedEnd();
    }
    zoomed += html.mid(done);
    return zoomed;
}
