#pragma once
// Stands in for a page that is not built yet: says so and leads back to the main page.
#include "core/page.h"

namespace velmora::app {

class PlaceholderPage : public core::Page {
    Q_OBJECT
public:
    PlaceholderPage(core::PageContext context, const QString& title);
    void OnNavigatedTo(const core::NavParam& param) override;

private:
    core::NavParam param;
};

}  // namespace velmora::app
