// The stores' constants. These are placeholders for a publisher to replace. The bridge splits its arguments at ",",
// so no id or link may hold one; and no link may hold "%s", which stands for the link in the mail that shares it.
#include "ZuFramework/services/Templates.h"

namespace pellora {
namespace {

struct Store {
    const char* name;
    const char* path;
};
constexpr Store kStores[] = {{"iOS", "ios"}, {"Amazon", "amazon"}, {"Google", "google"}};

struct Mails {
    /// recipient|subject
    const char* feedback;
    /// |subject|body|
    const char* share;
};
constexpr Mails kChineseMails{"feedback@example.org|Pellora 意见反馈",
                              "|看看我做的甜品！|这是我在 Pellora 里做的甜品，你也来试试吧：%s|"};
constexpr Mails kDefaultMails{"feedback@example.org|Pellora feedback",
                              "|Look at my dessert!|I made this in Pellora. Come and make one too: %s|"};

}

std::vector<CommonTemplate> CommonTemplate::loadRows(const std::string& language) {
    const Mails& mails = language == "Chinese" ? kChineseMails : kDefaultMails;
    std::vector<CommonTemplate> rows;
    for (const Store& store : kStores) {
        const std::string path = store.path;
        const std::pair<const char*, std::string> constants[] = {
            {"THIS_APP_ID", "org.example.pellora"},
            {"THIS_APP_STORE_URL", "https://example.org/" + path + "/pellora"},
            {"THIS_APP_STORE_URL_LONG", "https://example.org/" + path + "/apps/org.example.pellora"},
            {"GOOGLE_ADS_ID", "example.org/ads/" + path + "/banner"},
            {"GOOGLE_ADS_ID_INTERSTITIAL", "example.org/ads/" + path + "/interstitial"},
            {"EMAIL_FEEDBACK", mails.feedback},
            {"EMAIL_SHARE", mails.share},
        };
        for (const auto& [name, text] : constants) rows.push_back({{}, std::string(store.name) + ":" + name, text});
    }
    return rows;
}

}
