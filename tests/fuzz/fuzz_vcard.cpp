// Any bytes as a vCard file, with the default limits and with tight ones.

#include "exchange/vcardreader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    VCardReader reader;
    (void)reader.read(bytes);
    VCardReader tight;
    tight.setMaxProperties(8);
    (void)tight.read(bytes);
    return 0;
}
