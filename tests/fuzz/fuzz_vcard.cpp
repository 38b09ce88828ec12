// Any bytes as a vCard file, with the default limits and with tight ones;
// each card through the import, and the person merged back into the kept card.

#include "calendar/date.h"
#include "exchange/personcard.h"
#include "exchange/vcardreader.h"
#include "exchange/vcardwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    VCardReader reader;
    for (const VCard& card : reader.read(bytes)) {
        const ImportedCard imported = recordFromCard(card, makeDate(2026, 12, 14));
        if (!imported.record)
            continue;
        const PersonCardInfo info { imported.uid, imported.card, imported.firstName, imported.lastName, {} };
        const VCard merged = cardFromRecord(*imported.record, info);
        (void)VCardWriter(VCardWriter::Version::Version40).write(merged);
        (void)VCardWriter(VCardWriter::Version::Version30).write(merged);
    }
    VCardReader tight;
    tight.setMaxProperties(8);
    (void)tight.read(bytes);
    return 0;
}
