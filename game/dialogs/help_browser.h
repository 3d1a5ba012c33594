#pragma once
// The help window's page view: the help documents' pixel sizes shown at the zoom, headings
// included, and the page shown again at the new size when the zoom changes.

#include <QTextBrowser>

class HelpBrowser : public QTextBrowser {
  public:
    explicit HelpBrowser(QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};
