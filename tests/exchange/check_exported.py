#!/usr/bin/env python3
"""Reads what our writers export with readers written by other people:
python3-icalendar (and dateutil for the recurrences) and python3-vobject;
both the writers' own sample and the export of four persons.

Usage: check_exported.py EXCHANGESAMPLE  (the program that writes the samples)
"""
import base64
import datetime
import io
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import icalendar
import vobject
from dateutil import rrule
from vobject.base import getLogicalLines, parseLine

SAMPLE_PROGRAM = None


def occurrences(event, count):
    start = event.decoded('DTSTART')
    rule = event['RRULE'].to_ical().decode()
    first = datetime.datetime(start.year, start.month, start.day)
    return [d.date() for d in rrule.rrulestr(rule, dtstart=first)[:count]]


class SampleFolder(unittest.TestCase):
    """The files the sample program writes, in a fresh folder for each class."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        subprocess.run([SAMPLE_PROGRAM, cls.folder.name], check=True)
        cls.path = Path(cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()


class Exported(SampleFolder):

    def calendar(self):
        return icalendar.Calendar.from_ical((self.path / 'sample.ics').read_bytes())

    def events(self):
        return {str(e['UID']): e for e in self.calendar().walk('VEVENT')}

    def test_calendar_header(self):
        calendar = self.calendar()
        self.assertEqual(str(calendar['PRODID']), '-//Rodokal//Rodokal 1.0//CS')
        self.assertEqual(str(calendar['VERSION']), '2.0')
        self.assertEqual(len(self.events()), 3)

    def test_lines_at_most_75_octets(self):
        for name in ('sample.ics', 'sample-40.vcf', 'sample-30.vcf', 'persons.ics', 'persons-40.vcf',
                     'persons-30.vcf', 'rich-40.vcf', 'rich-30.vcf', 'phone-40.vcf', 'phone-30.vcf',
                     'cyrillic-40.vcf', 'cyrillic-30.vcf', 'cyrillic-renamed-40.vcf', 'cyrillic-renamed-30.vcf'):
            data = (self.path / name).read_bytes()
            self.assertTrue(data.endswith(b'\r\n'), name)
            for line in data[:-2].split(b'\r\n'):
                self.assertLessEqual(len(line), 75, (name, line))
                line.decode('utf-8')

    def test_all_day_events(self):
        for uid, start, end in (('rodokal-1-narozeniny', datetime.date(1984, 2, 29), datetime.date(1984, 3, 1)),
                                ('rodokal-2-svatek', datetime.date(2024, 3, 7), datetime.date(2024, 3, 8)),
                                ('rodokal-3-narozeniny', datetime.date(1972, 12, 31), datetime.date(1973, 1, 1))):
            event = self.events()[uid]
            self.assertIs(type(event.decoded('DTSTART')), datetime.date, uid)
            self.assertEqual(event.decoded('DTSTART'), start, uid)
            self.assertEqual(event.decoded('DTEND'), end, uid)
            self.assertEqual(event['DTSTAMP'].dt, datetime.datetime(2024, 5, 1, 8, tzinfo=datetime.timezone.utc))

    def test_29_february_falls_on_28_february_in_common_years(self):
        event = self.events()['rodokal-1-narozeniny']
        self.assertEqual(event['RRULE']['FREQ'], ['YEARLY'])
        self.assertEqual(event['RRULE']['BYMONTH'], [2])
        self.assertEqual(event['RRULE']['BYMONTHDAY'], [-1])
        self.assertEqual(occurrences(event, 6), [datetime.date(1984, 2, 29), datetime.date(1985, 2, 28),
                                                 datetime.date(1986, 2, 28), datetime.date(1987, 2, 28),
                                                 datetime.date(1988, 2, 29), datetime.date(1989, 2, 28)])

    def test_yearly_on_the_day(self):
        event = self.events()['rodokal-3-narozeniny']
        self.assertEqual(dict(event['RRULE']), {'FREQ': ['YEARLY']})
        self.assertEqual(occurrences(event, 3), [datetime.date(1972, 12, 31), datetime.date(1973, 12, 31),
                                                 datetime.date(1974, 12, 31)])

    def test_alarms(self):
        for uid, before, text in (('rodokal-1-narozeniny', 3, 'Leona Přestupná má za 3 dny narozeniny'),
                                  ('rodokal-2-svatek', 0, 'Dnes má svátek Tomáš')):
            alarms = self.events()[uid].walk('VALARM')
            self.assertEqual(len(alarms), 1, uid)
            alarm = alarms[0]
            self.assertEqual(str(alarm['ACTION']), 'DISPLAY')
            self.assertEqual(str(alarm['DESCRIPTION']), text)
            self.assertEqual(alarm.decoded('TRIGGER'), datetime.timedelta(days=-before))
            self.assertIn(alarm['TRIGGER'].params.get('RELATED', 'START'), ('START',))
        self.assertEqual(self.events()['rodokal-3-narozeniny'].walk('VALARM'), [])

    def test_summary_text(self):
        self.assertEqual(str(self.events()['rodokal-3-narozeniny']['SUMMARY']),
                         'Narozeniny: Květoslava Šťastná z Ústí nad Labem, která si přeje dlouhý řádek; opravdu')

    def check_card(self, name, version, birthday, birthday_params):
        card = vobject.readOne((self.path / name).read_bytes().decode('utf-8'))
        self.assertEqual(card.version.value, version)
        self.assertEqual(card.fn.value, 'Jiří Dvořák')
        self.assertEqual(card.n.value.family, 'Dvořák; ml.')
        self.assertEqual(card.n.value.given, 'Jiří')
        self.assertEqual(card.n.value.additional, 'Jan, Pavel')
        self.assertEqual(card.n.value.prefix, 'Ing.')
        self.assertEqual(card.adr.value.street, 'Náměstí Míru 12, 2. patro')
        self.assertEqual(card.adr.value.city, 'Žďár nad Sázavou')
        self.assertEqual(card.adr.value.code, '591 01')
        self.assertEqual(card.adr.value.country, 'Česká republika')
        self.assertEqual(card.tel.value, '+420 603 123 456')
        self.assertEqual(card.tel.params['TYPE'], ['cell', 'voice'])
        self.assertEqual(card.bday.value, birthday)
        self.assertEqual(card.bday.params, birthday_params)
        self.assertEqual(card.note.value, 'Poznámka: první řádek\nDruhý řádek se středníkem; čárkou, zpětným '
                                          'lomítkem \\ a dost dlouhý na zalomení uprostřed vícebajtových znaků '
                                          'ěščřžýáíé')
        self.assertEqual(card.email.group, 'item1')
        self.assertEqual(card.email.value, 'jiri@example.cz')

    def test_vcard_30(self):
        self.check_card('sample-30.vcf', '3.0', '1604-12-24', {'X-APPLE-OMIT-YEAR': ['1604']})

    def test_vcard_40(self):
        self.check_card('sample-40.vcf', '4.0', '--1224', {})


REVISION = re.compile(r'^\d{8}T\d{6}Z$')
UUID = re.compile(r'^[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$')


class ExportedPersons(SampleFolder):
    """Jan Novák (born 12.3.1980, name day 24.6.), Leona Přestupná (born
    29.2.1984), Babička (name day 24.12.) and Květoslava Šťastná-Nováková
    (born 31.12.1972, a long street); reminders 3 days before a birthday and
    1 day before a name day."""

    def events(self):
        calendar = icalendar.Calendar.from_ical((self.path / 'persons.ics').read_bytes())
        return {str(e['SUMMARY']): e for e in calendar.walk('VEVENT')}

    def test_one_event_per_birthday_and_name_day(self):
        self.assertEqual(sorted(self.events()), ['Narozeniny: Jan Novák (1980)', 'Narozeniny: Květoslava Šťastná-Nováková (1972)',
                                                 'Narozeniny: Leona Přestupná (1984)', 'Svátek: Babička',
                                                 'Svátek: Jan Novák'])

    def test_uids_unique_and_name_based(self):
        uids = [str(e['UID']) for e in self.events().values()]
        self.assertEqual(len(set(uids)), len(uids))
        for uid in uids:
            self.assertRegex(uid, UUID)

    def test_dates_and_rules(self):
        cases = {
            'Narozeniny: Jan Novák (1980)': (datetime.date(1980, 3, 12), [datetime.date(1981, 3, 12)]),
            'Svátek: Jan Novák': (datetime.date(2000, 6, 24), [datetime.date(2001, 6, 24)]),
            'Svátek: Babička': (datetime.date(2000, 12, 24), [datetime.date(2001, 12, 24)]),
            'Narozeniny: Květoslava Šťastná-Nováková (1972)': (datetime.date(1972, 12, 31), [datetime.date(1973, 12, 31)]),
            # 29 February starts in the leap year 2000, whatever the year of birth.
            'Narozeniny: Leona Přestupná (1984)': (datetime.date(2000, 2, 29), [datetime.date(2001, 2, 28)]),
        }
        for summary, (start, following) in cases.items():
            event = self.events()[summary]
            self.assertIs(type(event.decoded('DTSTART')), datetime.date, summary)
            self.assertEqual(event.decoded('DTSTART'), start, summary)
            self.assertEqual(event.decoded('DTEND'), start + datetime.timedelta(days=1), summary)
            self.assertEqual(event['RRULE']['FREQ'], ['YEARLY'], summary)
            self.assertEqual(occurrences(event, 2), [start] + following, summary)
            self.assertEqual(event['DTSTAMP'].dt, datetime.datetime(2026, 12, 14, tzinfo=datetime.timezone.utc))

    def test_29_february_on_28_february_in_common_years(self):
        event = self.events()['Narozeniny: Leona Přestupná (1984)']
        self.assertEqual(occurrences(event, 27)[-4:], [datetime.date(2023, 2, 28), datetime.date(2024, 2, 29),
                                                       datetime.date(2025, 2, 28), datetime.date(2026, 2, 28)])

    def test_alarms_from_the_settings(self):
        cases = {
            'Narozeniny: Jan Novák (1980)': (3, 'Jan Novák má za 3 dny narozeniny'),
            'Narozeniny: Leona Přestupná (1984)': (3, 'Leona Přestupná má za 3 dny narozeniny'),
            'Svátek: Jan Novák': (1, 'Jan Novák má za 1 den svátek'),
            'Svátek: Babička': (1, 'Babička má za 1 den svátek'),
        }
        for summary, (before, text) in cases.items():
            alarms = self.events()[summary].walk('VALARM')
            self.assertEqual(len(alarms), 1, summary)
            self.assertEqual(str(alarms[0]['ACTION']), 'DISPLAY')
            self.assertEqual(alarms[0].decoded('TRIGGER'), datetime.timedelta(days=-before), summary)
            self.assertEqual(str(alarms[0]['DESCRIPTION']), text)

    def cards(self, name):
        return list(vobject.readComponents((self.path / name).read_bytes().decode('utf-8')))

    def check_cards(self, name, version):
        cards = self.cards(name)
        self.assertEqual([c.fn.value for c in cards],
                         ['Jan Novák', 'Leona Přestupná', 'Babička', 'Květoslava Šťastná-Nováková'])
        for card in cards:
            self.assertEqual(card.version.value, version)
            self.assertRegex(card.uid.value, '^urn:uuid:')
            self.assertRegex(card.uid.value[len('urn:uuid:'):], UUID)
        jan, leona, babicka, kvetoslava = cards
        self.assertEqual((jan.n.value.family, jan.n.value.given), ('Novák', 'Jan'))
        self.assertEqual(jan.bday.value, '19800312')
        self.assertEqual(jan.contents['x-rodokal-nameday'][0].value, '--0624')
        self.assertEqual((jan.adr.value.street, jan.adr.value.city, jan.adr.value.code),
                         ('Dlouhá 5', 'Praha 1', '110 00'))
        numbers = {t.params['TYPE'][0].lower(): t.value for t in jan.contents['tel']}
        self.assertEqual(numbers, {'cell': '603 123 456', 'voice': '222 333 444'})
        self.assertEqual(jan.email.value, 'jan.novak@example.cz')
        self.assertEqual(jan.contents['x-rodokal-remind-birthday'][0].value, '1')
        self.assertEqual(jan.contents['x-rodokal-remind-nameday'][0].value, '1')
        self.assertEqual(leona.bday.value, '19840229')
        self.assertEqual(leona.contents['x-rodokal-birthday-reminded'][0].value, '1')
        self.assertNotIn('x-rodokal-remind-nameday', leona.contents)
        self.assertEqual((babicka.n.value.family, babicka.n.value.given), ('', 'Babička'))
        self.assertNotIn('bday', babicka.contents)
        self.assertEqual(babicka.contents['x-rodokal-nameday'][0].value, '--1224')
        self.assertEqual(kvetoslava.adr.value.street, 'Nábřeží Kapitána Jaroše 1000/7; vchod B, 3. patro')
        self.assertEqual(kvetoslava.bday.value, '19721231')
        for card in cards:
            self.assertNotIn('x-nameday', card.contents)
            self.assertEqual(card.prodid.value, '-//Rodokal//Rodokal 1.0//CS')

    def test_vcard_40(self):
        self.check_cards('persons-40.vcf', '4.0')

    def test_vcard_30(self):
        self.check_cards('persons-30.vcf', '3.0')



class ExportedRichCard(SampleFolder):
    """A phone's card of vCard 3.0 imported into a data folder by Rodokal's
    import, its phone number changed there, exported again: all the phone
    wrote comes back."""

    def card(self, name):
        cards = list(vobject.readComponents((self.path / name).read_bytes().decode('utf-8')))
        self.assertEqual(len(cards), 1)
        return cards[0]

    def raw_values(self, name):
        """The values of the content lines as written: vobject's vCard
        behaviour reads text values, where a comma parts a list, so URIs are
        taken from its line parser."""
        values = {}
        text = (self.path / name).read_bytes().decode('utf-8')
        for line, number in getLogicalLines(io.StringIO(text)):
            property_name, _, value, _ = parseLine(line, number)
            values.setdefault(property_name, value)
        return values

    def photo(self, name, card, version):
        if version == '3.0':
            self.assertEqual([v.lower() for v in card.photo.params['ENCODING']], ['b'])
            self.assertEqual(card.photo.params['TYPE'], ['JPEG'])
            return card.photo.value
        self.assertNotIn('TYPE', card.photo.params)
        header, _, data = self.raw_values(name)['PHOTO'].partition(',')
        self.assertEqual(header, 'data:image/jpeg;base64')
        return base64.b64decode(data)

    def check(self, name, version):
        card = self.card(name)
        self.assertEqual(card.version.value, version)
        self.assertEqual(self.photo(name, card, version), bytes(range(256)))
        self.assertEqual(card.org.value, ['Pekárna Novák', 'Prodejna'])
        self.assertEqual(card.title.value, 'Vedoucí')
        self.assertEqual(card.contents['x-foo'][0].value, 'value')
        self.assertEqual(card.contents['x-foo'][0].params['X-PARAM'], ['a', 'b'])
        self.assertEqual(self.raw_values(name)['URL'], 'https://example.cz/jana?a=1,2')
        self.assertEqual(card.note.value, 'Zavolat, až; přijede')
        self.assertEqual(card.categories.value, ['Rodina', 'Přátelé'])
        numbers = {(t.group, t.value): sorted(t.params.get('TYPE', [])) for t in card.contents['tel']}
        self.assertEqual(numbers, {(None, '+420 603 111 222'): ['CELL', 'VOICE', 'pref'],
                                   (None, '+420 222 999 888'): ['VOICE', 'WORK'],
                                   ('item1', '+420 777 000 111'): []})
        labels = [p for p in card.getChildren() if p.name == 'X-ABLABEL']
        self.assertEqual([(p.group, p.value) for p in labels], [('item1', '_$!<Other>!$_')])
        self.assertEqual((card.n.value.family, card.n.value.given, card.n.value.additional, card.n.value.prefix),
                         ('Nováková', 'Jana', 'Marie', 'Ing.'))
        self.assertEqual((card.adr.value.extended, card.adr.value.street, card.adr.value.city,
                          card.adr.value.code, card.adr.value.country),
                         ('Byt 3', 'Dlouhá 5', 'Praha', '110 00', 'Česká republika'))
        self.assertEqual(card.uid.value, '4B2F1C3D-0000-4000-8000-000000000001')
        self.assertRegex(card.rev.value, REVISION)
        self.assertNotEqual(card.rev.value, '20240101T000000Z')
        self.assertEqual(card.prodid.value, '-//Rodokal//Rodokal 1.0//CS')
        return card

    def test_vcard_30(self):
        card = self.check('rich-30.vcf', '3.0')
        self.assertEqual(card.bday.value, '1604-12-24')
        self.assertEqual(card.bday.params['X-APPLE-OMIT-YEAR'], ['1604'])

    def test_vcard_40(self):
        card = self.check('rich-40.vcf', '4.0')
        self.assertEqual(card.bday.value, '--1224')
        self.assertNotIn('X-APPLE-OMIT-YEAR', card.bday.params)


def content_lines(path):
    """(group, NAME, ((PARAM, values), ...), value) of each content line as written,
    by vobject's line parser: its vCard behaviour reads a 4.0 value with a
    comma (a data: URI, a URL) as a list and keeps its first item only."""
    lines = []
    for line, number in getLogicalLines(io.StringIO(path.read_bytes().decode('utf-8'))):
        name, params, value, group = parseLine(line, number)
        parameters = tuple(sorted((param[0].upper(), tuple(param[1:])) for param in params))
        lines.append((group.lower() if group else '', name.upper(), parameters, value))
    return lines


def photo_bytes(line):
    _, _, params, value = line
    if value.startswith('data:'):
        header, _, data = value.partition(',')
        assert header == 'data:image/jpeg;base64', header
        return base64.b64decode(data)
    assert [v.lower() for v in dict(params)['ENCODING']] == ['b'], params
    return base64.b64decode(value)


class EditedAfterImport(SampleFolder):
    """Cards imported into data folders of their own by Rodokal's import,
    edited there as the person dialog saves an edit, exported again. A phone's
    card of vCard 4.0 with a new phone number comes back as it went, but for
    that number, REV and PRODID; a card in Cyrillic keeps its names until
    the person is renamed."""

    EDITED_PHONE = ('', 'TEL', (('TYPE', ('work', 'voice')),), '+420 234 555 000')
    NEW_PHONE = ('', 'TEL', (('TYPE', ('work', 'voice')),), '+420 222 999 888')

    def card(self, name):
        cards = list(vobject.readComponents((self.path / name).read_bytes().decode('utf-8')))
        self.assertEqual(len(cards), 1)
        return cards[0]

    def check_phone(self, name, version):
        original = content_lines(self.path / 'phone-original.vcf')
        exported = content_lines(self.path / name)
        self.assertEqual([line[1] for line in exported[:2]], ['BEGIN', 'VERSION'])
        self.assertEqual(exported[1][3], version)
        by_name = lambda lines, wanted: [line for line in lines if line[1] == wanted]

        # The photo's bytes, written the way of the version.
        (original_photo,), (exported_photo,) = by_name(original, 'PHOTO'), by_name(exported, 'PHOTO')
        self.assertEqual(photo_bytes(exported_photo), photo_bytes(original_photo))
        self.assertTrue(photo_bytes(exported_photo).startswith(b'\xff\xd8\xff'))
        # A day without a year stays without one.
        card = self.card(name)
        if version == '4.0':
            self.assertEqual(by_name(exported, 'BDAY'), by_name(original, 'BDAY'))
            self.assertEqual(exported_photo, original_photo)
        else:
            self.assertEqual(card.bday.value, '1604-12-24')
            self.assertEqual(card.bday.params, {'X-APPLE-OMIT-YEAR': ['1604']})
            self.assertEqual(card.photo.params['TYPE'], ['JPEG'])
        self.assertRegex(card.rev.value, REVISION)
        self.assertNotEqual(card.rev.value, '20240101T000000Z')
        self.assertEqual(card.prodid.value, '-//Rodokal//Rodokal 1.0//CS')
        self.assertEqual(by_name(original, 'PRODID')[0][3], '-//Example//Telefon 2.0//EN')

        # Everything else, line for line: name, group, parameters and value.
        self.assertIn(self.EDITED_PHONE, original)
        self.assertIn(self.NEW_PHONE, exported)
        differing = {'VERSION', 'REV', 'PRODID', 'PHOTO', 'BDAY'}
        kept = lambda lines, phone: sorted(line for line in lines if line[1] not in differing and line != phone)
        self.assertEqual(kept(exported, self.NEW_PHONE), kept(original, self.EDITED_PHONE))

    def test_phone_card_40(self):
        self.check_phone('phone-40.vcf', '4.0')

    def test_phone_card_30(self):
        self.check_phone('phone-30.vcf', '3.0')

    def test_cyrillic_names_as_they_came(self):
        for name, version in (('cyrillic-40.vcf', '4.0'), ('cyrillic-30.vcf', '3.0')):
            card = self.card(name)
            self.assertEqual(card.version.value, version)
            self.assertEqual(card.fn.value, 'Пётр Ильич Чайковский')
            self.assertEqual((card.n.value.family, card.n.value.given, card.n.value.additional),
                             ('Чайковский', 'Пётр', 'Ильич'))
            self.assertEqual(card.bday.value, '18400507')
            self.assertEqual(card.uid.value, 'urn:uuid:0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d')
            # Not changed since the card came.
            self.assertNotIn('rev', card.contents)

    def test_cyrillic_card_renamed(self):
        for name in ('cyrillic-renamed-40.vcf', 'cyrillic-renamed-30.vcf'):
            card = self.card(name)
            self.assertEqual(card.fn.value, 'Petr Čajkovský')
            # The record has no field for the patronymic: it stays as the card wrote it.
            self.assertEqual((card.n.value.family, card.n.value.given, card.n.value.additional),
                             ('Čajkovský', 'Petr', 'Ильич'))
            self.assertEqual(card.uid.value, 'urn:uuid:0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d')
            self.assertRegex(card.rev.value, REVISION)


if __name__ == '__main__':
    SAMPLE_PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=1)
