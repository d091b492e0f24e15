<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Form</name>
    <message>
        <source> Side A </source>
        <translation> Seite A </translation>
    </message>
    <message>
        <source># of Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message>
        <source>% of loser's</source>
        <translation>% d. Verlierers</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>(possessed by &gt;30% of force)</source>
        <translation>(bei &gt;30 % der Truppe)</translation>
    </message>
    <message>
        <source>(with bonus:)</source>
        <translation>(mit Bonus:)</translation>
    </message>
    <message>
        <source>+1 to +3 (+1)</source>
        <translation>+1 bis +3 (+1)</translation>
    </message>
    <message>
        <source>+12 to +14 (+4)</source>
        <translation>+12 bis +14 (+4)</translation>
    </message>
    <message>
        <source>+15 to +19 (+5)</source>
        <translation>+15 bis +19 (+5)</translation>
    </message>
    <message>
        <source>+20 to +25 (+6)</source>
        <translation>+20 bis +25 (+6)</translation>
    </message>
    <message>
        <source>+4 to +7 (+2)</source>
        <translation>+4 bis +7 (+2)</translation>
    </message>
    <message>
        <source>+8 to +11 (+3)</source>
        <translation>+8 bis +11 (+3)</translation>
    </message>
    <message>
        <source>10 ft. (-2)</source>
        <translation>3 m (-2)</translation>
    </message>
    <message>
        <source>10 to 11</source>
        <translation>10 bis 11</translation>
    </message>
    <message>
        <source>10 to 12</source>
        <translation>10 bis 12</translation>
    </message>
    <message>
        <source>10% casualties; no ground lost.</source>
        <translation>10 % Verluste; kein Gelände verloren.</translation>
    </message>
    <message>
        <source>10% to 30% of loser's casualty percentage.</source>
        <translation>10 % bis 30 % des Verlustanteils des Verlierers.</translation>
    </message>
    <message>
        <source>10% to 60% of loser's casualty percentage; 10% chance a commander (NPC) has been lost.</source>
        <translation>10 % bis 60 % des Verlustanteils des Verlierers; 10 % Wahrscheinlichkeit, dass ein Befehlshaber (NSC) verloren ist.</translation>
    </message>
    <message>
        <source>11% or greater (+5 or more)</source>
        <translation>11 % oder mehr (+5 oder mehr)</translation>
    </message>
    <message>
        <source>12 to 13 (+1)</source>
        <translation>12 bis 13 (+1)</translation>
    </message>
    <message>
        <source>13 to 15 (+1)</source>
        <translation>13 bis 15 (+1)</translation>
    </message>
    <message>
        <source>14 to 15 (+2)</source>
        <translation>14 bis 15 (+2)</translation>
    </message>
    <message>
        <source>15% casualties; 50% chance some ground lost.</source>
        <translation>15 % Verluste; 50 % Wahrscheinlichkeit, etwas Gelände zu verlieren.</translation>
    </message>
    <message>
        <source>16 to 17 (+3)</source>
        <translation>16 bis 17 (+3)</translation>
    </message>
    <message>
        <source>16 to 18 (+2)</source>
        <translation>16 bis 18 (+2)</translation>
    </message>
    <message>
        <source>18 to 19 (+4)</source>
        <translation>18 bis 19 (+4)</translation>
    </message>
    <message>
        <source>19 to 21 (+3)</source>
        <translation>19 bis 21 (+3)</translation>
    </message>
    <message>
        <source>2% of force possesses (+2)</source>
        <translation>2 % der Truppe (+2)</translation>
    </message>
    <message>
        <source>20 ft. (-1)</source>
        <translation>6 m (-1)</translation>
    </message>
    <message>
        <source>20% casualties; loser loses ground.</source>
        <translation>20 % Verluste; der Verlierer verliert Gelände.</translation>
    </message>
    <message>
        <source>20% to 80% of loser's casualty percentage; 15% chance a commander (NPC) has been lost.</source>
        <translation>20 % bis 80 % des Verlustanteils des Verlierers; 15 % Wahrscheinlichkeit, dass ein Befehlshaber (NSC) verloren ist.</translation>
    </message>
    <message>
        <source>22 plus (+4 or greater)</source>
        <translation>22 und mehr (+4 oder mehr)</translation>
    </message>
    <message>
        <source>25% casualties; loser loses ground.</source>
        <translation>25 % Verluste; der Verlierer verliert Gelände.</translation>
    </message>
    <message>
        <source>3 to 9 (-2)</source>
        <translation>3 bis 9 (-2)</translation>
    </message>
    <message>
        <source>3% to 10% of force (+3)</source>
        <translation>3 % bis 10 % der Truppe (+3)</translation>
    </message>
    <message>
        <source>30 ft.</source>
        <translation>9 m</translation>
    </message>
    <message>
        <source>30% casualties; 50% chance of commander (NPC) lost or killed or important info or equipment taken by victor; Loss of ground.</source>
        <translation>30 % Verluste; 50 % Wahrscheinlichkeit, dass der Befehlshaber (NSC) verloren geht oder fällt oder der Sieger wichtige Nachrichten oder Ausrüstung erbeutet; Geländeverlust.</translation>
    </message>
    <message>
        <source>40 ft. (+1)</source>
        <translation>12 m (+1)</translation>
    </message>
    <message>
        <source>45% casualties; 60% chance of commander (NPC) lost or killed or important info or equipment taken by victor; Loss of ground.</source>
        <translation>45 % Verluste; 60 % Wahrscheinlichkeit, dass der Befehlshaber (NSC) verloren geht oder fällt oder der Sieger wichtige Nachrichten oder Ausrüstung erbeutet; Geländeverlust.</translation>
    </message>
    <message>
        <source>5% of loser's casualty percentage. </source>
        <translation>5 % des Verlustanteils des Verlierers. </translation>
    </message>
    <message>
        <source>5% to 20% of loser's casualty percentage.</source>
        <translation>5 % bis 20 % des Verlustanteils des Verlierers.</translation>
    </message>
    <message>
        <source>50 ft.+ (+2)</source>
        <translation>15 m+ (+2)</translation>
    </message>
    <message>
        <source>50% casualties; 90% chance of commander lost or killed or important info or equipment taken by victor;  Army scatters unless a save versus will(DC 12) modified by surviving commander's CHR is successful.  If save is successful, troops are pushed into stronghold or pushed at least five miles away from battlefield.</source>
        <translation>50 % Verluste; 90 % Wahrscheinlichkeit, dass der Befehlshaber verloren geht oder fällt oder der Sieger wichtige Nachrichten oder Ausrüstung erbeutet;  Das Heer zerstreut sich, außer ein Willenswurf (SG 12), modifiziert um das CHA des überlebenden Befehlshabers, gelingt.  Gelingt der Wurf, werden die Truppen in eine Festung oder mindestens fünf Meilen vom Schlachtfeld zurückgedrängt.</translation>
    </message>
    <message>
        <source>65% casualties; army routed unless a will save DC 15 modified by surviving commander's charisma is made. 90% chance of commander lost or killed or important info or equipment taken by victor.  50% chance that a majority of survivors can be captured or hunted down.</source>
        <translation>65 % Verluste; das Heer wird in die Flucht geschlagen, außer ein Willenswurf SG 15, modifiziert um das Charisma des überlebenden Befehlshabers, gelingt. 90 % Wahrscheinlichkeit, dass der Befehlshaber verloren geht oder fällt oder der Sieger wichtige Nachrichten oder Ausrüstung erbeutet.  50 % Wahrscheinlichkeit, dass die meisten Überlebenden gefangen oder gejagt werden können.</translation>
    </message>
    <message>
        <source>75% casualties; army routed unless a will save DC 18 modified by surviving commander's charisma is made.  Remaining commanders captured or killed*.  Surviving 25% of army escape unless somehow trapped.</source>
        <translation>75 % Verluste; das Heer wird in die Flucht geschlagen, außer ein Willenswurf SG 18, modifiziert um das Charisma des überlebenden Befehlshabers, gelingt.  Verbliebene Befehlshaber gefangen oder getötet*.  Die überlebenden 25 % des Heeres entkommen, sofern sie nicht eingeschlossen sind.</translation>
    </message>
    <message>
        <source>85% casualties; army routed unless a will save DC 20 modified by surviving commander's charisma is made.  Remaining commanders captured or killed*.  Surviving 15% of army escape unless somehow trapped.</source>
        <translation>85 % Verluste; das Heer wird in die Flucht geschlagen, außer ein Willenswurf SG 20, modifiziert um das Charisma des überlebenden Befehlshabers, gelingt.  Verbliebene Befehlshaber gefangen oder getötet*.  Die überlebenden 15 % des Heeres entkommen, sofern sie nicht eingeschlossen sind.</translation>
    </message>
    <message>
        <source>90% casualties; army routed.  Remaining commanders captured or killed*.  Surviving 10% of army escape unless somehow trapped.</source>
        <translation>90 % Verluste; das Heer wird in die Flucht geschlagen.  Verbliebene Befehlshaber gefangen oder getötet*.  Die überlebenden 10 % des Heeres entkommen, sofern sie nicht eingeschlossen sind.</translation>
    </message>
    <message>
        <source>90% of loser's casualties, 25% chance a commander has been lost.</source>
        <translation>90 % der Verluste des Verlierers, 25 % Wahrscheinlichkeit, dass ein Befehlshaber verloren ist.</translation>
    </message>
    <message>
        <source>&lt;10 ft. (-3)</source>
        <translation>&lt;3 m (-3)</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Add +5 to roll</source>
        <translation>+5 auf den Wurf</translation>
    </message>
    <message>
        <source>After a foray, both sides simultaneously disengage to regroup.  Both sides suffer 10% casualties with no ground lost.</source>
        <translation>Nach einem Vorstoß lösen sich beide Seiten gleichzeitig, um sich neu zu formieren.  Beide Seiten erleiden 10 % Verluste, kein Gelände geht verloren.</translation>
    </message>
    <message>
        <source>Any of significance (+1)</source>
        <translation>Nennenswert (+1)</translation>
    </message>
    <message>
        <source>Apply Casualties</source>
        <translation>Verluste übernehmen</translation>
    </message>
    <message>
        <source>Armor Class</source>
        <translation>Rüstungsklasse</translation>
    </message>
    <message>
        <source>Army Side A Total Modifier:</source>
        <translation>Gesamtmodifikator Seite A:</translation>
    </message>
    <message>
        <source>Army Side B Total Modifier:</source>
        <translation>Gesamtmodifikator Seite B:</translation>
    </message>
    <message>
        <source>Army: Side A</source>
        <translation>Heer: Seite A</translation>
    </message>
    <message>
        <source>Army: Side B</source>
        <translation>Heer: Seite B</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnittlich</translation>
    </message>
    <message>
        <source>Average Troop Level:</source>
        <translation>Mittlere Truppenstufe:</translation>
    </message>
    <message>
        <source>Avg Move</source>
        <translation>Mittl. Bewegung</translation>
    </message>
    <message>
        <source>Base Attack Bonus</source>
        <translation>Grundangriffsbonus</translation>
    </message>
    <message>
        <source>Consecutive Natural Ones!</source>
        <translation>Zweimal hintereinander eine natürliche 1!</translation>
    </message>
    <message>
        <source>Consecutive Natural Twenties!</source>
        <translation>Zweimal hintereinander eine natürliche 20!</translation>
    </message>
    <message>
        <source>Create an army and set it's modifiers</source>
        <translation>Ein Heer anlegen und seine Modifikatoren festlegen</translation>
    </message>
    <message>
        <source>Description of Battle</source>
        <translation>Verlauf des Kampfes</translation>
    </message>
    <message>
        <source>Discipline</source>
        <translation>Disziplin</translation>
    </message>
    <message>
        <source>Disciplined (+1)</source>
        <translation>Diszipliniert (+1)</translation>
    </message>
    <message>
        <source>Disclaimer: Use this program at your own risk.</source>
        <translation>Haftungsausschluss: Benutzung auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Equipment Quality</source>
        <translation>Ausrüstungsqualität</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Final Result of options</source>
        <translation>Endergebnis der Optionen</translation>
    </message>
    <message>
        <source>Had:</source>
        <translation>Hatte:</translation>
    </message>
    <message>
        <source>Haldrim</source>
        <translation>Haldrim</translation>
    </message>
    <message>
        <source>Highly Disciplined (2-4)</source>
        <translation>Sehr diszipliniert (2-4)</translation>
    </message>
    <message>
        <source>If the result from the penalty is again 1 or below, the victor suffers 100 % of loser's casualty percentage; 50% chance a commander has been lost.</source>
        <translation>Ist das Ergebnis mit dem Malus wieder 1 oder weniger, erleidet der Sieger 100 % des Verlustanteils des Verlierers; 50 % Wahrscheinlichkeit, dass ein Befehlshaber verloren ist.</translation>
    </message>
    <message>
        <source>If the result is again 20 or above, the victor suffers 2% of loser's casualty percentage. </source>
        <translation>Ist das Ergebnis wieder 20 oder mehr, erleidet der Sieger 2 % des Verlustanteils des Verlierers. </translation>
    </message>
    <message>
        <source>If this result is due to consecutive natural ones, the victor loses 110 % of the loser's percentage, and there is a 75% chance a commander (NPC) has been lost.</source>
        <translation>Beruht dieses Ergebnis auf zwei natürlichen 1 hintereinander, verliert der Sieger 110 % des Anteils des Verlierers, und mit 75 % Wahrscheinlichkeit ist ein Befehlshaber (NSC) verloren.</translation>
    </message>
    <message>
        <source>If this result is due to consecutive natural twenties the victor suffers no casualties and receives a +1 modifier to next combat roll within three days.</source>
        <translation>Beruht dieses Ergebnis auf zwei natürlichen 20 hintereinander, erleidet der Sieger keine Verluste und erhält +1 auf seinen nächsten Kampfwurf innerhalb von drei Tagen.</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Führung</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load an army from a file</source>
        <translation>Ein Heer aus einer Datei laden</translation>
    </message>
    <message>
        <source>Loser's Casualties</source>
        <translation>Verluste des Verlierers</translation>
    </message>
    <message>
        <source>Loser's Casualties: </source>
        <translation>Verluste d. Verlierers: </translation>
    </message>
    <message>
        <source>Loses:</source>
        <translation>Verliert:</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magie</translation>
    </message>
    <message>
        <source>Masterwork (+2)</source>
        <translation>Meisterarbeit (+2)</translation>
    </message>
    <message>
        <source>Misc. Modifiers and Feats</source>
        <translation>Sonstige Modifikatoren und Talente</translation>
    </message>
    <message>
        <source>Mob (-2)</source>
        <translation>Haufen (-2)</translation>
    </message>
    <message>
        <source>Name of Army:</source>
        <translation>Name des Heeres:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Note: If the +5 or -5 box is checked, the victor must click reroll.  Uncheck these before the next battle</source>
        <translation>Hinweis: Ist +5 oder -5 angekreuzt, muss der Sieger neu würfeln.  Vor dem nächsten Kampf die Häkchen entfernen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only the first 100 catalogue entries count.</source>
        <translation>Nur die ersten 100 Katalogeinträge zählen.</translation>
    </message>
    <message>
        <source>Open Gaming License Version 1.0a</source>
        <translation>Open Gaming License Version 1.0a</translation>
    </message>
    <message>
        <source>Poor (-2)</source>
        <translation>Schlecht (-2)</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Roll All</source>
        <translation>Alle würfeln</translation>
    </message>
    <message>
        <source>Roll Battle</source>
        <translation>Kampfwurf</translation>
    </message>
    <message>
        <source>Roll For Side A</source>
        <translation>Für Seite A würfeln</translation>
    </message>
    <message>
        <source>Roll For Side B</source>
        <translation>Für Seite B würfeln</translation>
    </message>
    <message>
        <source>Roll again with +5 bonus.  If the result is again 20 or above, the victor suffers 2% of loser's casualty percentage. If this result is due to consecutive natural twenties the victor suffers no casualties and receives a +1 modifier to next combat roll within three days.</source>
        <translation>Erneut mit +5 Bonus würfeln.  Ist das Ergebnis wieder 20 oder mehr, erleidet der Sieger 2 % des Verlustanteils des Verlierers. Beruht dieses Ergebnis auf zwei natürlichen 20 hintereinander, erleidet der Sieger keine Verluste und erhält +1 auf seinen nächsten Kampfwurf innerhalb von drei Tagen.</translation>
    </message>
    <message>
        <source>Roll again with -5 penalty.  If the result from the penalty is again 1 or below, the victor suffers 100 % of loser's casualty percentage; 50% chance a commander has been lost. If this result is due to consecutive natural ones, the victor loses 110 % of the loser's percentage, and there is a 75% chance a commander (NPC) has been lost.</source>
        <translation>Erneut mit -5 Malus würfeln.  Ist das Ergebnis mit dem Malus wieder 1 oder weniger, erleidet der Sieger 100 % des Verlustanteils des Verlierers; 50 % Wahrscheinlichkeit, dass ein Befehlshaber verloren ist. Beruht dieses Ergebnis auf zwei natürlichen 1 hintereinander, verliert der Sieger 110 % des Anteils des Verlierers, und mit 75 % Wahrscheinlichkeit ist ein Befehlshaber (NSC) verloren.</translation>
    </message>
    <message>
        <source>Run Combat</source>
        <translation>Kampf führen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save this army to file</source>
        <translation>Dieses Heer in einer Datei speichern</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Seite A</translation>
    </message>
    <message>
        <source>Side A Gets:</source>
        <translation>Seite A erhält:</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Seite B</translation>
    </message>
    <message>
        <source>Side B Gets:</source>
        <translation>Seite B erhält:</translation>
    </message>
    <message>
        <source>Simulate N Battles</source>
        <translation>N Kämpfe simulieren</translation>
    </message>
    <message>
        <source>Subtract -5 from roll</source>
        <translation>-5 vom Wurf abziehen</translation>
    </message>
    <message>
        <source>Tie!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Total # of soldiers:</source>
        <translation>Soldaten insgesamt:</translation>
    </message>
    <message>
        <source>Total of Modifiers (this screen only)</source>
        <translation>Summe der Modifikatoren (nur diese Seite)</translation>
    </message>
    <message>
        <source>Trained</source>
        <translation>Ausgebildet</translation>
    </message>
    <message>
        <source>Troop Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Type of Unit</source>
        <translation>Art der Einheit</translation>
    </message>
    <message>
        <source>Unit Name:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Units and Number of Soldiers</source>
        <translation>Einheiten und Zahl der Soldaten</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Victor has totally destroyed his opponent; there are few survivors. Prisoners or worm food? </source>
        <translation>Der Sieger hat seinen Gegner völlig vernichtet; es gibt kaum Überlebende. Gefangene oder Würmerfutter? </translation>
    </message>
    <message>
        <source>Victor's Casualties</source>
        <translation>Verluste des Siegers</translation>
    </message>
    <message>
        <source>Victor's Casualties (Roll</source>
        <translation>Verluste d. Siegers (Wurf</translation>
    </message>
    <message>
        <source>Victor's Casualty Roll:</source>
        <translation>Verlustwurf d. Siegers:</translation>
    </message>
    <message>
        <source>Winner:</source>
        <translation>Sieger:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>um</translation>
    </message>
    <message>
        <source>gives</source>
        <translation>ergibt</translation>
    </message>
    <message>
        <source>is</source>
        <translation>ist</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>vs</source>
        <translation>vs.</translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>Army files: the first is loaded on &quot;Army: Side A&quot;, the second on &quot;Army: Side B&quot;.</source>
        <translation>Heeresdateien: die erste wird auf „Heer: Seite A“ geladen, die zweite auf „Heer: Seite B“.</translation>
    </message>
    <message>
        <source>Rates two armies and resolves their battles with d20 rolls.</source>
        <translation>Bewertet zwei Heere und entscheidet ihre Kämpfe mit W20-Würfen.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>The window's language, &quot;en&quot; or &quot;de&quot;; by default the desktop's.</source>
        <translation>Die Sprache des Fensters, „en“ oder „de“; sonst die des Desktops.</translation>
    </message>
    <message>
        <source>[A.Army [B.Army]]</source>
        <translation>[A.Army [B.Army]]</translation>
    </message>
    <message>
        <source>armies</source>
        <translation>Heere</translation>
    </message>
    <message>
        <source>haldrim: two army files at most; the others are not loaded
</source>
        <translation>haldrim: höchstens zwei Heeresdateien; die übrigen werden nicht geladen
</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Haldrim</translation>
    </message>
    <message>
        <source>&amp;Campaign Forecast...</source>
        <translation>&amp;Feldzugsprognose...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Haldrim System</source>
        <translation>&amp;Haldrim-System</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>&amp;Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Chancen</translation>
    </message>
    <message>
        <source>&amp;Quillkeep - Software for 3rd edition RPG</source>
        <translation>&amp;Quillkeep – Software für Rollenspiele der 3. Edition</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Swap Sides</source>
        <translation>Seiten &amp;tauschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Velmoor Campaign</source>
        <translation>&amp;Velmoor-Kampagne</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <translation>&amp;Weblinks</translation>
    </message>
    <message>
        <source>Battle &amp;Log</source>
        <translation>&amp;Kampfprotokoll</translation>
    </message>
    <message>
        <source>Download &amp;Quillkeep</source>
        <translation>Quillkeep herunter&amp;laden</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Reopen Las&amp;t Session</source>
        <translation>Letzte &amp;Sitzung wieder öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Battle...</source>
        <translation>Schl&amp;acht öffnen...</translation>
    </message>
    <message>
        <source>Save Battle &amp;As...</source>
        <translation>Schlacht speichern &amp;unter...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Open Battle</source>
        <translation>Schlacht öffnen</translation>
    </message>
    <message>
        <source>Save Battle As</source>
        <translation>Schlacht speichern unter</translation>
    </message>
    <message>
        <source>The file is not a Haldrim battle.</source>
        <translation>Die Datei ist keine Haldrim-Schlacht.</translation>
    </message>
    <message>
        <source>The file is not a Haldrim battle: it is not UTF-8 text.</source>
        <translation>Die Datei ist keine Haldrim-Schlacht: Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The file is too large to be a Haldrim battle.</source>
        <translation>Die Datei ist zu groß für eine Haldrim-Schlacht.</translation>
    </message>
    <message>
        <source>The battle was written by a newer version of Haldrim.</source>
        <translation>Die Schlacht wurde von einer neueren Version von Haldrim geschrieben.</translation>
    </message>
    <message>
        <source>The battle file is damaged: its combat tab does not fit this version of Haldrim.</source>
        <translation>Die Schlachtdatei ist beschädigt: Ihre Kampf-Registerkarte passt nicht zu dieser Version von Haldrim.</translation>
    </message>
    <message>
        <source>The catalogue in use has no rows named as these rows the battle's armies tick; they are kept for the next save of the battle: %1.</source>
        <translation>Der verwendete Katalog hat keine Zeilen mit den Namen dieser Zeilen, die die Heere der Schlacht angekreuzt haben; sie werden für das nächste Speichern der Schlacht aufbewahrt: %1.</translation>
    </message>
    <message>
        <source>Haldrim Battles (*.hbattle)</source>
        <translation>Haldrim-Schlachten (*.hbattle)</translation>
    </message>
    <message>
        <source>   %1% of the time</source>
        <translation>   %1 % der Kämpfe</translation>
    </message>
    <message>
        <source>   Average casualties: %1%</source>
        <translation>   Mittlere Verluste: %1 %</translation>
    </message>
    <message>
        <source>   Wins: %1% of the time</source>
        <translation>   Siege: %1 % der Kämpfe</translation>
    </message>
    <message>
        <source>%1 (stopped after %2 of %3 battles)</source>
        <translation>%1 (nach %2 von %3 Kämpfen abgebrochen)</translation>
    </message>
    <message>
        <source>%1 is longer than the 32767 bytes an army file can store</source>
        <translation>%1 ist länger als die 32767 Bytes, die eine Heeresdatei speichern kann</translation>
    </message>
    <message>
        <source>--------------</source>
        <translation>---------------</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Are you sure you wish to quit?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Battle Results</source>
        <translation>Kampfergebnisse</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Catalogue Cut Short</source>
        <translation>Katalog gekürzt</translation>
    </message>
    <message>
        <source>Enter the number of times to simulate a battle.</source>
        <translation>Wie oft soll ein Kampf simuliert werden?</translation>
    </message>
    <message>
        <source>Error %1: '%2'.</source>
        <translation>Fehler %1: „%2“.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Export Battle Report as HTML</source>
        <translation>Kampfbericht als HTML exportieren</translation>
    </message>
    <message>
        <source>Export Battles as CSV</source>
        <translation>Kämpfe als CSV exportieren</translation>
    </message>
    <message>
        <source>File '%1' not found. Make sure the file hasn't been moved or deleted. Please reinstall the program if this occurs again.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden. Bitte prüfen, ob sie verschoben oder gelöscht wurde. Geschieht das wieder, bitte das Programm neu installieren.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Forecasting campaigns...</source>
        <translation>Feldzüge werden vorhergesagt...</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <source>Haldrim</source>
        <translation>Haldrim</translation>
    </message>
    <message>
        <source>Haldrim Army Files (*.Army)</source>
        <translation>Haldrim-Heeresdateien (*.Army)</translation>
    </message>
    <message>
        <source>Haldrim Simulation</source>
        <translation>Haldrim-Simulation</translation>
    </message>
    <message>
        <source>If this error occurs again, try reinstalling %1.</source>
        <translation>Tritt dieser Fehler wieder auf, %1 bitte neu installieren.</translation>
    </message>
    <message>
        <source>If you press Abort, the program will end and you will lose any unsaved data.</source>
        <translation>Mit „Abbrechen“ endet das Programm, und alles nicht Gespeicherte geht verloren.</translation>
    </message>
    <message>
        <source>Load Haldrim Army File</source>
        <translation>Haldrim-Heeresdatei laden</translation>
    </message>
    <message>
        <source>Loading an army</source>
        <translation>beim Laden eines Heeres</translation>
    </message>
    <message>
        <source>Only the first %1 entries of the catalogue '%2' were read; %3 more were left out.</source>
        <translation>Nur die ersten %1 Einträge des Katalogs „%2“ wurden gelesen; %3 weitere wurden ausgelassen.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Please click on either the Side A or Side B tab before using this menu.</source>
        <translation>Bitte zuerst die Registerkarte Seite A oder Seite B wählen.</translation>
    </message>
    <message>
        <source>Press Ignore to continue.</source>
        <translation>Mit „Ignorieren“ geht es weiter.</translation>
    </message>
    <message>
        <source>Quit Haldrim?</source>
        <translation>Haldrim beenden?</translation>
    </message>
    <message>
        <source>Raised while %1</source>
        <translation>Aufgetreten %1</translation>
    </message>
    <message>
        <source>Save Battle Report as PDF</source>
        <translation>Kampfbericht als PDF speichern</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>Save Haldrim Army File</source>
        <translation>Haldrim-Heeresdatei speichern</translation>
    </message>
    <message>
        <source>Save Report as CSV</source>
        <translation>Bericht als CSV speichern</translation>
    </message>
    <message>
        <source>Saving an army</source>
        <translation>beim Speichern eines Heeres</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Seite A</translation>
    </message>
    <message>
        <source>Side A has been annihilated!</source>
        <translation>Seite A ist vernichtet!</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Seite B</translation>
    </message>
    <message>
        <source>Side B has been annihilated!</source>
        <translation>Seite B ist vernichtet!</translation>
    </message>
    <message>
        <source>Simulate N Battles</source>
        <translation>N Kämpfe simulieren</translation>
    </message>
    <message>
        <source>Some characters cannot be stored in an army file and will be saved as &quot;?&quot; in: %1.</source>
        <translation>Einige Zeichen lassen sich nicht in einer Heeresdatei speichern und werden als „?“ gespeichert in: %1.</translation>
    </message>
    <message>
        <source>The armies of this session tick catalogue rows that the catalogue in use does not hold where they had them: %1. The session was not restored.</source>
        <translation>Die Heere dieser Sitzung kreuzen Katalogzeilen an, die der verwendete Katalog nicht an ihrer Stelle enthält: %1. Die Sitzung wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>The chart could not be made into a PNG image.</source>
        <translation>Das Diagramm ließ sich nicht in ein PNG-Bild umwandeln.</translation>
    </message>
    <message>
        <source>The file is not a Haldrim session.</source>
        <translation>Die Datei ist keine Haldrim-Sitzung.</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2.</source>
        <translation>Der Bericht ließ sich nicht unter %1 speichern: %2.</translation>
    </message>
    <message>
        <source>The reserved lists of this army file would take more than the 1 MB of memory one army may use (offset %1)</source>
        <translation>Die Listen dieser Heeresdatei bräuchten mehr als das 1 MB Speicher, das ein Heer belegen darf (Stelle %1)</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein.</translation>
    </message>
    <message>
        <source>The session file is damaged: %1.</source>
        <translation>Die Sitzungsdatei ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>The session file is damaged: its state does not read.</source>
        <translation>Die Sitzungsdatei ist beschädigt: Ihr Zustand lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>The session was written by a newer version of Haldrim.</source>
        <translation>Die Sitzung wurde von einer neueren Version von Haldrim geschrieben.</translation>
    </message>
    <message>
        <source>This folder does not exist. Please check the name and choose a folder that exists.</source>
        <translation>Dieser Ordner existiert nicht. Bitte den Namen prüfen und einen vorhandenen Ordner wählen.</translation>
    </message>
    <message>
        <source>This is not a complete army file (offset %1)</source>
        <translation>Dies ist keine vollständige Heeresdatei (Stelle %1)</translation>
    </message>
    <message>
        <source>Tied:</source>
        <translation>Unentschieden:</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Simulating battles...</source>
        <translation>Kämpfe werden simuliert ...</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>% of its soldiers: %1</source>
        <translation>% ihrer Soldaten: %1</translation>
    </message>
    <message>
        <source>%1 %2; %3 %4.</source>
        <translation>%1 %2; %3 %4.</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 battles</source>
        <translation>%1 Kämpfen</translation>
    </message>
    <message>
        <source>%1 campaigns</source>
        <translation>%1 Feldzüge</translation>
    </message>
    <message>
        <source>%1 for %2 %</source>
        <translation>%1 für %2 %</translation>
    </message>
    <message>
        <source>%1 for %2 % wins</source>
        <translation>%1 für %2 % Siege</translation>
    </message>
    <message>
        <source>%1 is left standing: %2</source>
        <translation>%1 bleibt stehen: %2</translation>
    </message>
    <message>
        <source>%1 left the field alone: annihilated %2, broken %3, withdrew %4</source>
        <translation>%1 verließ das Feld allein: vernichtet %2, gebrochen %3, zurückgezogen %4</translation>
    </message>
    <message>
        <source>%1 of up to %2; %3</source>
        <translation>%1 zu höchstens %2; %3</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <translation>%1 oder weniger</translation>
    </message>
    <message>
        <source>%1 or when below %2 of its soldiers</source>
        <translation>%1 oder unter %2 ihrer Soldaten</translation>
    </message>
    <message>
        <source>%1 soldiers at the end: median %2 (10th percentile %3, 90th percentile %4)</source>
        <translation>%1, Soldaten am Ende: Median %2 (10. Perzentil %3, 90. Perzentil %4)</translation>
    </message>
    <message>
        <source>%1 won by %2</source>
        <translation>%1 siegte mit %2</translation>
    </message>
    <message>
        <source>%1 won by %2.</source>
        <translation>%1 siegte mit %2.</translation>
    </message>
    <message>
        <source>%1's soldiers need %2</source>
        <translation>%1 braucht an Soldaten %2</translation>
    </message>
    <message>
        <source>%1's total needs %2</source>
        <translation>%1 braucht an Gesamtwert %2</translation>
    </message>
    <message>
        <source>%1, natural %2</source>
        <translation>%1, natürliche %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (total %3)</source>
        <translation>%1: %2 (Summe %3)</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
    <message>
        <source>%1: die %2 + total %3 = %4</source>
        <translation>%1: Würfel %2 + Summe %3 = %4</translation>
    </message>
    <message>
        <source>%1; second roll %2</source>
        <translation>%1; zweiter Wurf %2</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>1 battle</source>
        <translation>1 Kampf</translation>
    </message>
    <message>
        <source>1 campaign</source>
        <translation>1 Feldzug</translation>
    </message>
    <message>
        <source>All units</source>
        <translation>Alle Einheiten</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Heer</translation>
    </message>
    <message>
        <source>Average Troop Level</source>
        <translation>Mittlere Truppenstufe</translation>
    </message>
    <message>
        <source>Average number of battles: %1</source>
        <translation>Mittlere Zahl der Kämpfe: %1</translation>
    </message>
    <message>
        <source>Average survivors</source>
        <translation>Mittlere Überlebende</translation>
    </message>
    <message>
        <source>Battle %1: %2</source>
        <translation>Kampf %1: %2</translation>
    </message>
    <message>
        <source>Battle: %1 against %2, %3</source>
        <translation>Kampf: %1 gegen %2, %3</translation>
    </message>
    <message>
        <source>Casualties</source>
        <translation>Verluste</translation>
    </message>
    <message>
        <source>Chance %</source>
        <translation>Chance %</translation>
    </message>
    <message>
        <source>Chance that %1 loses more than</source>
        <translation>Chance, dass %1 mehr verliert als</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Expected losses</source>
        <translation>Erwartete Verluste</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Hatte</translation>
    </message>
    <message>
        <source>Haldrim Battle Report</source>
        <translation>Haldrim-Kampfbericht</translation>
    </message>
    <message>
        <source>Load %1: %2</source>
        <translation>%1 geladen: %2</translation>
    </message>
    <message>
        <source>Loser's casualties (%1): %2%</source>
        <translation>Verluste des Verlierers (%1): %2 %</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Verluste</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>Verluste von %1</translation>
    </message>
    <message>
        <source>Losses of %1, applied</source>
        <translation>Verluste von %1, übernommen</translation>
    </message>
    <message>
        <source>Neither side: %1 (both fell in the same battle %2, both still standing after %3 %4)</source>
        <translation>Keine Seite: %1 (beide fielen im selben Kampf %2, beide stehen noch nach %3 %4)</translation>
    </message>
    <message>
        <source>No battle has been fought yet.</source>
        <translation>Noch wurde kein Kampf geführt.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Simulation of %1 battles</source>
        <translation>Simulation von %1 Kämpfen</translation>
    </message>
    <message>
        <source>Simulation of 1 battle</source>
        <translation>Simulation von 1 Kampf</translation>
    </message>
    <message>
        <source>Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message>
        <source>Soldiers at the start</source>
        <translation>Soldaten zu Beginn</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 campaigns.</source>
        <translation>Nach %1 von %2 Feldzügen abgebrochen.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Unit row %1</source>
        <translation>Einheitenzeile %1</translation>
    </message>
    <message>
        <source>Victor's casualties (%1): %2%</source>
        <translation>Verluste des Siegers (%1): %2 %</translation>
    </message>
    <message>
        <source>Victor's roll: %1 (bonus %2)</source>
        <translation>Wurf des Siegers: %1 (Bonus %2)</translation>
    </message>
    <message>
        <source>Victor's roll: %1 (die %2, bonus %3)</source>
        <translation>Wurf des Siegers: %1 (Würfel %2, Bonus %3)</translation>
    </message>
    <message>
        <source>Victor's share: %1% of the loser's casualties</source>
        <translation>Teil des Siegers: %1 % der Verluste des Verlierers</translation>
    </message>
    <message>
        <source>What would help %1</source>
        <translation>Was %1 helfen würde</translation>
    </message>
    <message>
        <source>a side %1.</source>
        <translation>eine Seite %1.</translation>
    </message>
    <message>
        <source>a tie</source>
        <translation>unentschieden</translation>
    </message>
    <message>
        <source>falls when annihilated</source>
        <translation>fällt, wenn vernichtet</translation>
    </message>
    <message>
        <source>none at any count</source>
        <translation>bei keiner Anzahl</translation>
    </message>
    <message>
        <source>none up to a total of %1</source>
        <translation>keiner bis zu einem Gesamtwert von %1</translation>
    </message>
    <message>
        <source>one</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>soldiers: %1</source>
        <translation>Soldaten: %1</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>Zwanzig</translation>
    </message>
    <message>
        <source>type a percentage from 0 to %1 with at most two decimals, such as 33 or %2</source>
        <translation>einen Prozentsatz von 0 bis %1 mit höchstens zwei Nachkommastellen eingeben, etwa 33 oder %2</translation>
    </message>
    <message>
        <source>type a whole number of soldiers from 0 to %1</source>
        <translation>eine ganze Zahl von Soldaten von 0 bis %1 eingeben</translation>
    </message>
    <message>
        <source>unticked</source>
        <translation>abgewählt</translation>
    </message>
    <message>
        <source>withdraws after %1</source>
        <translation>zieht sich nach %1 zurück</translation>
    </message>
    <message>
        <source>withdraws after its first lost battle</source>
        <translation>zieht sich nach dem ersten verlorenen Kampf zurück</translation>
    </message>
    <message>
        <source>withdraws when routed</source>
        <translation>zieht sich zurück, wenn in die Flucht geschlagen</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1: %2, not saved</source>
        <translation>%1: %2, ungespeichert</translation>
    </message>
    <message>
        <source>%1: not saved</source>
        <translation>%1: ungespeichert</translation>
    </message>
    <message>
        <source>Side A wins %1 · tie %2 · Side B %3 · casualties A %4, B %5</source>
        <translation>Seite A siegt %1 · Remis %2 · Seite B %3 · Verluste A %4, B %5</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>Apply Casualties to %1</source>
        <translation>Verluste von %1 übernehmen</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>%1 laden</translation>
    </message>
    <message>
        <source>Simulate %1 Battles</source>
        <translation>%1 Kämpfe simulieren</translation>
    </message>
    <message>
        <source>Simulate 1 Battle</source>
        <translation>1 Kampf simulieren</translation>
    </message>
    <message>
        <source>Open Battle</source>
        <translation>Schlacht öffnen</translation>
    </message>
    <message>
        <source>Swap Sides</source>
        <translation>Seiten tauschen</translation>
    </message>
</context>
<context>
    <name>haldrim::AdviceTables</name>
    <message>
        <source>Casualties A</source>
        <translation>Verluste A</translation>
    </message>
    <message>
        <source>Casualties B</source>
        <translation>Verluste B</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
</context>
<context>
    <name>haldrim::ArmyOpener</name>
    <message>
        <source>Load &quot;%1&quot; on which side?</source>
        <translation>„%1“ auf welcher Seite laden?</translation>
    </message>
    <message>
        <source>Side &amp;A</source>
        <translation>Seite &amp;A</translation>
    </message>
    <message>
        <source>Side &amp;B</source>
        <translation>Seite &amp;B</translation>
    </message>
</context>
<context>
    <name>haldrim::BattleLogWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Haldrim Battle Log</source>
        <translation>Haldrim-Kampfprotokoll</translation>
    </message>
</context>
<context>
    <name>haldrim::BattleReportActions</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Battle Report</source>
        <translation>Kampfbericht</translation>
    </message>
    <message>
        <source>Export as &amp;CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>Als &amp;HTML exportieren...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
</context>
<context>
    <name>haldrim::CampaignSideRulesFields</name>
    <message>
        <source>%1 breaks when below:</source>
        <translation>%1 bricht unter:</translation>
    </message>
    <message>
        <source>%1 withdraws:</source>
        <translation>%1 zieht sich zurück:</translation>
    </message>
    <message>
        <source>0 % (to the last soldier)</source>
        <translation>0 % (bis zum Letzten)</translation>
    </message>
    <message>
        <source>Each side</source>
        <translation>Jede Seite</translation>
    </message>
    <message>
        <source>after its first lost battle</source>
        <translation>nach dem ersten verlorenen Kampf</translation>
    </message>
    <message>
        <source>after this many battles:</source>
        <translation>nach so vielen Kämpfen:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>when routed (loses by 17 or more)</source>
        <translation>bei Flucht (verliert um 17+)</translation>
    </message>
</context>
<context>
    <name>haldrim::CampaignWindow</name>
    <message>
        <source>&amp;Break when below (of its starting soldiers):</source>
        <translation>&amp;Brechen unter (Anteil zu Beginn):</translation>
    </message>
    <message>
        <source>&amp;Campaigns:</source>
        <translation>&amp;Feldzüge:</translation>
    </message>
    <message>
        <source>&amp;Most battles in a campaign:</source>
        <translation>&amp;Höchstens Kämpfe je Feldzug:</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>St&amp;artwert:</translation>
    </message>
    <message>
        <source>0 % (to the last soldier)</source>
        <translation>0 % (bis zum Letzten)</translation>
    </message>
    <message>
        <source>Campaign Forecast</source>
        <translation>Feldzugsprognose</translation>
    </message>
    <message>
        <source>Campaign lengths</source>
        <translation>Feldzugslängen</translation>
    </message>
    <message>
        <source>Campaigns that ended after battle k</source>
        <translation>Feldzüge, die nach Kampf k endeten</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Sides still standing</source>
        <translation>Noch stehende Seiten</translation>
    </message>
    <message>
        <source>Still standing after battle k</source>
        <translation>Noch stehend nach Kampf k</translation>
    </message>
    <message>
        <source>battle k</source>
        <translation>Kampf k</translation>
    </message>
</context>
<context>
    <name>haldrim::HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Vo&amp;rige</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Haldrim Help</source>
        <translation>Haldrim-Hilfe</translation>
    </message>
</context>
<context>
    <name>haldrim::LossSpreadPanel</name>
    <message>
        <source>10th percentile</source>
        <translation>10. Perzentil</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>90. Perzentil</translation>
    </message>
    <message>
        <source>Casualties of %1</source>
        <translation>Verluste von %1</translation>
    </message>
    <message>
        <source>Casualty charts:</source>
        <translation>Verlustdiagramme:</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>mindestens</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>höchstens</translation>
    </message>
    <message>
        <source>casualties</source>
        <translation>Verluste</translation>
    </message>
    <message>
        <source>exactly</source>
        <translation>genau</translation>
    </message>
</context>
<context>
    <name>haldrim::OddsWindow</name>
    <message>
        <source>%1's casualties</source>
        <translation>Verluste von %1</translation>
    </message>
    <message>
        <source>Battle margins</source>
        <translation>Kampfabstände</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Margin of the battle rolls</source>
        <translation>Abstand der Kampfwürfe</translation>
    </message>
    <message>
        <source>Odds of the Next Battle</source>
        <translation>Chancen des nächsten Kampfes</translation>
    </message>
    <message>
        <source>Spread of the &amp;losses</source>
        <translation>Streuung der &amp;Verluste</translation>
    </message>
    <message>
        <source>What would &amp;help</source>
        <translation>Was &amp;helfen würde</translation>
    </message>
    <message>
        <source>margin (0: a tie)</source>
        <translation>Abstand (0: unentschieden)</translation>
    </message>
</context>
<context>
    <name>haldrim::RecentArmiesMenu</name>
    <message>
        <source>No longer there, dropped: %1</source>
        <translation>Nicht mehr vorhanden, entfernt: %1</translation>
    </message>
    <message>
        <source>No recent armies</source>
        <translation>Keine zuletzt geöffneten Heere</translation>
    </message>
</context>
<context>
    <name>haldrim::ReportExportActions</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Copy as &amp;Markdown</source>
        <translation>Als &amp;Markdown kopieren</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG</source>
        <translation>Diagramm als &amp;PNG speichern</translation>
    </message>
    <message>
        <source>Save Chart as PNG...</source>
        <translation>Diagramm als PNG speichern...</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
</context>
<context>
    <name>haldrim::SessionKeeper</name>
    <message>
        <source>%1 did not close properly. Restore the armies and battles of %2?</source>
        <translation>%1 wurde nicht richtig beendet. Die Heere und Kämpfe vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Your session cannot be kept, so it cannot come back after a crash:

%1</source>
        <translation>Die Sitzung kann nicht aufbewahrt werden und nach einem Absturz nicht zurückkehren:

%1</translation>
    </message>
</context>
</TS>
