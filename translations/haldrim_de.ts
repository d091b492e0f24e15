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
</context>
<context>
    <name>Message</name>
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
        <translation>%1 ist länger als die 32767 Bytes, die eine Armeedatei speichern kann</translation>
    </message>
    <message>
        <source>--------------</source>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Battle Results</source>
        <translation>Kampfergebnisse</translation>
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
        <source>Haldrim</source>
        <translation>Haldrim</translation>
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
        <source>Loading an army</source>
        <translation>beim Laden einer Armee</translation>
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
        <source>Raised while %1</source>
        <translation>Aufgetreten %1</translation>
    </message>
    <message>
        <source>Saving an army</source>
        <translation>beim Speichern einer Armee</translation>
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
        <translation>Einige Zeichen lassen sich nicht in einer Armeedatei speichern und werden als „?“ gespeichert in: %1.</translation>
    </message>
    <message>
        <source>The reserved lists of this army file would take more than the 1 MB of memory one army may use (offset %1)</source>
        <translation>Die Listen dieser Armeedatei bräuchten mehr als das 1 MB Speicher, das eine Armee belegen darf (Stelle %1)</translation>
    </message>
    <message>
        <source>This folder does not exist. Please check the name and choose a folder that exists.</source>
        <translation>Dieser Ordner existiert nicht. Bitte den Namen prüfen und einen vorhandenen Ordner wählen.</translation>
    </message>
    <message>
        <source>This is not a complete army file (offset %1)</source>
        <translation>Dies ist keine vollständige Armeedatei (Stelle %1)</translation>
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
    <name>Status</name>
    <message>
        <source>%1: %2, not saved</source>
        <translation>%1: %2, nicht gespeichert</translation>
    </message>
    <message>
        <source>%1: not saved</source>
        <translation>%1: nicht gespeichert</translation>
    </message>
    <message>
        <source>Side A wins %1 · tie %2 · Side B %3 · casualties A %4, B %5</source>
        <translation>Seite A siegt %1 · unentschieden %2 · Seite B %3 · Verluste A %4, B %5</translation>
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
        <source>Swap Sides</source>
        <translation>Seiten tauschen</translation>
    </message>
</context>
</TS>
