/*
 * Packs a request for the companion application and launches it, provided IsGlobal or the country
 * read at construction allows it. Open saves first, then passes on the bytes of WriteSendData with
 * the type, and a launch that throws a standard exception is only logged.
 */
#include "platform/social/zada_manager.h"

#include "core/config.h"
#include "core/io/output_stream.h"
#include "core/log.h"
#include "core/text/jlocale.h"
#include "platform/client_service.h"
#include "platform/intent_util.h"
#include "platform/morvo_plugin.h"
#include "storage/stream_objects.h"

namespace morvo {

ZadaManager::ZadaManager() : country_(JLocale::GetDefault().GetCountry()) {}

Bytes ZadaManager::WriteSendData(int type, int number) const {
    ByteArrayOutputStream out;
    StreamUtil::WriteInt(out, Config::PID);
    StreamUtil::WriteLong(out, number);
    // Only a ranking request carries the scores, behind the two fields that both types share.
    if (type == TYPE_RANKING) StreamUtil::WriteArray(out, GetScoreList(), sizeof(int));
    return out.ToByteArray();
}

void ZadaManager::Open(int type, int number) const {
    if (!IsEnabled()) return;
    ClientService::Get().SaveAll();
    const String data = IntentUtil::PackSendData(WriteSendData(type, number));
    try {
        MorvoPlugin::LaunchZada(data, type);
    } catch (const std::exception& e) {
        Log::Info(u"ZadaManager: Open Zada failed.", e);
    }
}

}  // namespace morvo
