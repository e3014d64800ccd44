#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "core/base.h"

// The settings of the host's settings file: the servers, the pages and the keys that the game reads, which stand apart
// from the build's own settings in Config, so that a new one rebuilds only what reads them.
namespace morvo {

// What a setting of the host holds. A web address has the scheme http or https and a host, and no space or control
// character.
enum class SettingKind { Text, WebAddress, WholeNumber };

// One setting of the host's settings file: its key, what it holds, and what the game takes while the file does not
// give it. Declared once, in the table below, from which the host checks the file and the game reads it.
struct HostSetting {
    std::string_view key;
    SettingKind kind;
    StringView fallback = {};  // a whole number's in digits
    // A whole number is brought into this range. A text of a length outside it, in UTF-8 bytes, cannot work (such as a
    // key that another side must share), so it stops the game at start.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    // An address after which the game puts a slash of its own and a path, so one that ends in a slash would lead to
    // paths that begin with two.
    bool followedByPath = false;

    // A text whose length is bounded.
    constexpr bool HasSize() const {
        return kind != SettingKind::WholeNumber && (lowest > 0 || highest < std::numeric_limits<int>::max());
    }
};

// An address of a site or a service, after which the game puts a path of its own.
constexpr HostSetting ServiceAddress(std::string_view key) {
    return {.key = key, .kind = SettingKind::WebAddress, .followedByPath = true};
}

inline constexpr HostSetting SITES_ROOT = ServiceAddress("sites.root");
inline constexpr HostSetting SITES_PRIVACY_POLICY{"sites.privacy_policy", SettingKind::WebAddress};
inline constexpr HostSetting SITES_REVIEW = ServiceAddress("sites.review");
inline constexpr HostSetting SITES_ACCESS_SEGMENT{"sites.access_segment", SettingKind::Text, u"Ru3vAv8i"};
inline constexpr HostSetting SITES_DATA_SEGMENT{"sites.data_segment", SettingKind::Text, u"data/"};
inline constexpr HostSetting SITES_ANDROID_STORE{"sites.android_store", SettingKind::WebAddress};
// A store's own scheme, as market://
inline constexpr HostSetting SITES_STORE_DETAILS{"sites.store_details", SettingKind::Text, u"market://details?id="};
inline constexpr HostSetting SITES_APP_PORTAL{"sites.app_portal", SettingKind::WebAddress};
inline constexpr HostSetting SITES_CARRIER{"sites.carrier", SettingKind::WebAddress};
inline constexpr HostSetting SITES_CARRIER_STAGING{"sites.carrier_staging", SettingKind::WebAddress};
inline constexpr HostSetting SITES_DESKTOP_STORE{"sites.desktop_store", SettingKind::WebAddress};
inline constexpr HostSetting SITES_WINDOWS_STORE{"sites.windows_store", SettingKind::WebAddress};
inline constexpr HostSetting SITES_XBOX_PAGE{"sites.xbox_page", SettingKind::WebAddress};
inline constexpr HostSetting SITES_APP_STORE{"sites.app_store", SettingKind::WebAddress};
inline constexpr HostSetting SITES_APP_STORE_JA{"sites.app_store_ja", SettingKind::WebAddress};
inline constexpr HostSetting SERVERS_COMMON = ServiceAddress("servers.common");
inline constexpr HostSetting SERVERS_COMMON_DEV = ServiceAddress("servers.common_dev");
inline constexpr HostSetting SERVERS_BACKUP = ServiceAddress("servers.backup");
inline constexpr HostSetting SERVERS_BACKUP_DEV = ServiceAddress("servers.backup_dev");
inline constexpr HostSetting SERVERS_COIN_LOG = ServiceAddress("servers.coin_log");
inline constexpr HostSetting SERVERS_SUPPORT = ServiceAddress("servers.support");
inline constexpr HostSetting SERVERS_SUPPORT_SEGMENT{"servers.support_segment", SettingKind::Text, u"k7QmTz2W"};
inline constexpr HostSetting SERVERS_CLOUD = ServiceAddress("servers.cloud");
inline constexpr HostSetting SERVERS_CLOUD_SEGMENT{"servers.cloud_segment", SettingKind::Text};
inline constexpr HostSetting SERVERS_ACCOUNT = ServiceAddress("servers.account");
inline constexpr HostSetting SERVERS_ACCOUNT_DEV = ServiceAddress("servers.account_dev");
inline constexpr HostSetting SERVERS_NOTIFICATION = ServiceAddress("servers.notification");
inline constexpr HostSetting SERVERS_NOTIFICATION_DEV = ServiceAddress("servers.notification_dev");
inline constexpr HostSetting SERVERS_NEWS = ServiceAddress("servers.news");
inline constexpr HostSetting SERVERS_NEWS_DEVELOPMENT = ServiceAddress("servers.news_development");
inline constexpr HostSetting SERVERS_NEWS_SEGMENT{"servers.news_segment", SettingKind::Text, u"gm0"};
inline constexpr HostSetting ANALYTICS_COLLECTOR = ServiceAddress("analytics.collector");
inline constexpr HostSetting ANALYTICS_GAME_PROPERTY{"analytics.game_property", SettingKind::Text, u"UA-04722644-0"};
inline constexpr HostSetting ANALYTICS_INSTALL_PROPERTY{"analytics.install_property", SettingKind::Text,
                                                        u"UA-61904352-1"};
inline constexpr HostSetting ANALYTICS_LANGUAGE_PACK_PROPERTY{"analytics.language_pack_property", SettingKind::Text,
                                                              u"UA-61904352-18"};
// Pairs of host names, "old=new,old=new", of hosts that have another name under https.
inline constexpr HostSetting HTTP_HTTPS_HOSTS{"http.https_hosts", SettingKind::Text};
// Seconds that a request may take before it fails.
inline constexpr HostSetting HTTP_TIMEOUT_SECONDS{"http.timeout_seconds", SettingKind::WholeNumber, u"60", 1, 600};
// The number that ends each posted form, which tells our servers that it arrived whole.
inline constexpr HostSetting HTTP_POST_MARK{"http.post_mark", SettingKind::WholeNumber, u"1297044054"};
// The keys that scramble what is handed to the maker's other applications, and the service's queries and debug
// reports; the other side holds the same. An empty one would leave nothing to scramble with.
inline constexpr HostSetting INTENT_KEY{"intent.key", SettingKind::Text,
                                        u"an owl in headphones carries this parcel far", 44, 44};
inline constexpr HostSetting HTTP_QUERY_KEY{"http.query_key", SettingKind::Text, u"q7D", 1};
inline constexpr HostSetting HTTP_DEBUG_KEY{"http.debug_key", SettingKind::Text, u"mV4x", 1};
inline constexpr HostSetting COMPANION_PACKAGE{"companion.package", SettingKind::Text, u"com.morvo.vurudozer"};
inline constexpr HostSetting ADS_UNIT_ID{"ads.unit_id", SettingKind::Text, u"ca-app-pub-0144140008714293/8253633412"};
inline constexpr HostSetting EDITOR_LINEUP_FOLDER{"editor.lineup_folder", SettingKind::Text};

// Every setting that the game reads, so that the host can tell at start of one that it does not know, or that
// holds what the game cannot use. Where two have a fault, the earlier in the table is told of.
inline constexpr FixedArray HOST_SETTINGS{
    SITES_ROOT,
    SITES_PRIVACY_POLICY,
    SITES_REVIEW,
    SITES_ACCESS_SEGMENT,
    SITES_DATA_SEGMENT,
    SITES_ANDROID_STORE,
    SITES_STORE_DETAILS,
    SITES_APP_PORTAL,
    SITES_CARRIER,
    SITES_CARRIER_STAGING,
    SITES_DESKTOP_STORE,
    SITES_WINDOWS_STORE,
    SITES_XBOX_PAGE,
    SITES_APP_STORE,
    SITES_APP_STORE_JA,
    SERVERS_COMMON,
    SERVERS_COMMON_DEV,
    SERVERS_BACKUP,
    SERVERS_BACKUP_DEV,
    SERVERS_COIN_LOG,
    SERVERS_SUPPORT,
    SERVERS_SUPPORT_SEGMENT,
    SERVERS_CLOUD,
    SERVERS_CLOUD_SEGMENT,
    SERVERS_ACCOUNT,
    SERVERS_ACCOUNT_DEV,
    SERVERS_NOTIFICATION,
    SERVERS_NOTIFICATION_DEV,
    SERVERS_NEWS,
    SERVERS_NEWS_DEVELOPMENT,
    SERVERS_NEWS_SEGMENT,
    ANALYTICS_COLLECTOR,
    ANALYTICS_GAME_PROPERTY,
    ANALYTICS_INSTALL_PROPERTY,
    ANALYTICS_LANGUAGE_PACK_PROPERTY,
    HTTP_HTTPS_HOSTS,
    HTTP_TIMEOUT_SECONDS,
    HTTP_POST_MARK,
    INTENT_KEY,
    HTTP_QUERY_KEY,
    HTTP_DEBUG_KEY,
    COMPANION_PACKAGE,
    ADS_UNIT_ID,
    EDITOR_LINEUP_FOLDER,
};
// Null for a key that the game does not read.
const HostSetting* FindSetting(std::string_view key);

// A setting's text, or its fallback while the host does not give it. Only a setting of HOST_SETTINGS is read; reading
// another is a fault.
String GetSetting(const HostSetting& setting);
// A whole-number setting, brought into its range; a whole number too long for any is taken as the end of the
// range on its side, and a text that is none as the fallback.
int GetWholeNumber(const HostSetting& setting);
// A sentence on what the game takes for a whole-number setting's text, when that is not the text itself.
std::optional<String> DescribeOutOfRange(const HostSetting& setting, StringView text);
// A sentence on why a text setting's text cannot be used, when its length cannot work.
std::optional<String> DescribeWrongSize(const HostSetting& setting, StringView text);

}  // namespace morvo
