/*
 * Shows a centred notice with the page's title and a button that leads to the main page. The
 * parameter of the latest navigation is kept, and a click passes on the shared state found in it.
 */
#include "app/placeholder_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::app {

PlaceholderPage::PlaceholderPage(core::PageContext context, const QString& title) : Page(context) {
    setObjectName(QStringLiteral("PlaceholderPage"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("%1\n\nThis page is not available in this version of Velmora yet.").arg(title), this);
    label->setAlignment(Qt::AlignCenter);
    auto* back = new QPushButton(tr("Return"), this);
    back->setObjectName(QStringLiteral("btnReturn"));
    layout->addStretch(1);
    layout->addWidget(label);
    layout->addWidget(back, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    connect(back, &QPushButton::clicked, this, [this] {
        // Read at the click, because OnNavigatedTo sets param only after construction; without
        // shared state the main page gets an empty parameter.
        if (auto state = core::SharedStateOf(param))
            NavigateTo(core::PageKind::MAIN_PAGE, state);
        else
            NavigateTo(core::PageKind::MAIN_PAGE, std::monostate{});
    });
}

void PlaceholderPage::OnNavigatedTo(const core::NavParam& p) { param = p; }

}  // namespace velmora::app
