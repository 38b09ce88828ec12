/*
 * Builds, once at start-up, a vCard 3.0 in UTF-8 with CRLF line ends, as one constant shared by
 * the sources that include it.
 */
#pragma once

#include <QByteArray>

// An iPhone's card with what Rodokal has no field for; its three numbers are
// the mobile, the phone and one more in a labelled group.
inline const QByteArray richCard = [] {
    // Not a real picture: it holds every byte value from 0 to 255 once, so a byte lost or altered
    // on the way shows up.
    QByteArray photo;
    for (int byte = 0; byte < 256; ++byte)
        photo.append(char(byte));
    // The photo's 256 bytes become 344 base64 characters on a single unfolded line. The birthday's
    // year 1604 is named by the parameter before it as one to leave out.
    QByteArray text = "BEGIN:VCARD\r\n"
                      "VERSION:3.0\r\n"
                      "PRODID:-//Apple Inc.//iPhone OS 17.0//EN\r\n"
                      "N:Nováková;Jana;Marie;Ing.;\r\n"
                      "FN:Ing. Jana Marie Nováková\r\n"
                      "ORG:Pekárna Novák;Prodejna\r\n"
                      "TITLE:Vedoucí\r\n"
                      "BDAY;X-APPLE-OMIT-YEAR=1604:1604-12-24\r\n"
                      "TEL;TYPE=CELL,VOICE,pref:+420 603 111 222\r\n"
                      "TEL;TYPE=WORK,VOICE:+420 222 111 000\r\n"
                      "item1.TEL:+420 777 000 111\r\n"
                      "item1.X-ABLabel:_$!<Other>!$_\r\n"
                      "EMAIL;TYPE=INTERNET,HOME:jana@example.cz\r\n"
                      "ADR;TYPE=HOME:;Byt 3;Dlouhá 5;Praha;;110 00;Česká republika\r\n"
                      "URL:https://example.cz/jana?a=1,2\r\n"
                      "NOTE:Zavolat\\, až\\; přijede\r\n"
                      "CATEGORIES:Rodina,Přátelé\r\n"
                      "X-FOO;X-PARAM=a,b:value\r\n"
                      "PHOTO;ENCODING=b;TYPE=JPEG:"
        + photo.toBase64()
        + "\r\n"
          "REV:20240101T000000Z\r\n"
          "UID:4B2F1C3D-0000-4000-8000-000000000001\r\n"
          "END:VCARD\r\n";
    return text;
}();
