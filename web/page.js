// SPDX-License-Identifier: GPL-3.0-or-later
// WELLOSKOP in the browser: the window's controls, keys and picture menu made from the
// window's own tables, which the core (compiled to WebAssembly) hands over; each runs one
// command of the core. The core's picture drawn into the canvas, with its texts in Liberation
// Sans; sounds through Web Audio. Every text in German or English, as the core's language is.
'use strict';

(function () {
  // The page's own messages, in German; their English is in the program's table of texts.
  const texts = {
    cannotClose: 'Der Browser lässt die Seite ihr Fenster nicht schließen; WELLOSKOP endet mit dem Schließen des Tabs.',
    noClipboard: 'Dieser Browser lässt die Seite kein Bild in die Zwischenablage legen; „Bild speichern …“ (Strg+Umschalt+S) speichert es als Datei.',
    noSound: 'Der Browser spielt keinen Ton ab.',
  };

  const canvas = document.getElementById('picture');
  const context = canvas.getContext('2d');
  const titleLine = document.getElementById('title');
  // tables: the window's controls, radio items, picture menu and keys, as the core has them.
  let core, api, tables, facts = {}, title = '', infoLine = '';

  // ---- the core ----
  function bind(module) {
    const c = (name, result, args) => module.cwrap(name, result, args);
    return {
      start: c('wk_start', 'number', []),
      run: c('wk_run', 'number', ['string']),
      message: c('wk_message', 'string', []),
      draw: c('wk_draw', 'number', ['number']),
      pixels: c('wk_pixels', 'number', []),
      width: c('wk_pixel_width', 'number', []),
      height: c('wk_pixel_height', 'number', []),
      texts: c('wk_texts', 'string', []),
      facts: c('wk_facts', 'string', []),
      makeSound: c('wk_make_sound', 'number', []),
      soundSamples: c('wk_sound_samples', 'number', []),
      soundLength: c('wk_sound_length', 'number', []),
      soundRate: c('wk_sound_rate', 'number', []),
      ownFileLimit: c('wk_own_file_limit', 'number', []),
      ownFileBytes: c('wk_own_file_bytes', 'number', ['number']),
      openOwn: c('wk_open_own', 'number', []),
      ownFileVersion: c('wk_own_file_version', 'number', []),
      ownFile: c('wk_own_file', 'string', []),
      ownPoints: c('wk_own_points', 'string', []),
      showOwn: c('wk_show_own', 'number', ['string', 'string']),
      tables: c('wk_tables', 'string', []),
      text: c('wk_text', 'string', ['string']),
    };
  }

  // ---- language ----
  // A German text of the program or the page in the program's language; German as it is.
  const tr = (german) => (facts.language === 'en' ? api.text(german) : german);
  // A message in the program's language, line by line.
  const trLines = (message) => message.split(/\r|\n/).map(tr).join('\n');

  // What the page remembers of the language chosen last, where the browser lets it.
  const languageMemory = {
    get() {
      try { return localStorage.getItem('welloskop-language'); } catch (error) { return null; }
    },
    set(language) {
      try { localStorage.setItem('welloskop-language', language); } catch (error) { /* not kept */ }
    },
  };

  // The language to start in: the one ?lang= names, else the one chosen last; German else.
  // A language tag's first subtag names the language, in any case: en, EN, en-GB are English.
  function startLanguage() {
    const named = new URLSearchParams(location.search).get('lang');
    const tag = named || languageMemory.get() || '';
    return tag.split('-')[0].toLowerCase() === 'en' ? 'en' : 'de';
  }

  // The facts of the program after a command; the info line goes with them.
  function readFacts() {
    facts = JSON.parse(api.facts());
    infoLine = facts.info;
  }

  // ---- messages ----
  // A modal dialog: the page behind it takes neither clicks nor the focus until it closes,
  // and the focus goes back to the picture then.
  const dialog = document.getElementById('dialog');
  const dialogOk = document.getElementById('dialog-ok');
  function showMessage(text) {
    document.getElementById('dialog-text').textContent = text.replace(/\r/g, '\n');
    if (!dialog.open) dialog.showModal();
    dialogOk.focus();
  }
  dialogOk.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => canvas.focus({ preventScroll: true }));

  // ---- the picture ----
  // The picture's size on the screen: a whole number of device pixels per pixel where that
  // fills most of the room (sharp, every line as wide as the desktop's), else the room.
  function fitPicture() {
    const ratio = window.devicePixelRatio || 1;
    const controls = document.getElementById('controls').offsetWidth;
    const upright = getComputedStyle(document.getElementById('window')).flexDirection === 'column';
    const height = window.innerHeight - document.getElementById('picture-bar').offsetHeight;
    const room = upright ? document.documentElement.clientWidth
      : Math.min(document.documentElement.clientWidth - controls, (height * 751) / 714);
    const whole = Math.floor((room * ratio) / 751);
    const sharp = (whole * 751) / ratio;
    canvas.style.width = sharp >= 0.8 * room ? `${sharp}px` : `${Math.floor(room)}px`;
  }

  // Device pixels per pixel of the drawing: the screen's, at least 1.
  function scaleForCanvas() {
    const width = canvas.getBoundingClientRect().width || 751;
    return Math.max(1, Math.min(8, Math.round((width * (window.devicePixelRatio || 1)) / 751)));
  }

  // A white panel with its bevels (raised outside, lowered inside) and one line of text.
  function panel(x, y, width, height, text, family, scale) {
    const fill = (colour, px, py, w, h) => {
      context.fillStyle = colour;
      context.fillRect(px * scale, py * scale, w * scale, h * scale);
    };
    fill('#ffffff', x, y, width, height);
    const bevel = (left, top, right, bottom, raised) => {
      for (let k = 0; k < 2; ++k, ++left, ++top, --right, --bottom) {
        const light = '#ffffff', dark = '#a0a0a0';
        fill(raised ? light : dark, left, top, right - left + 1, 1);
        fill(raised ? light : dark, left, top, 1, bottom - top + 1);
        fill(raised ? dark : light, left, bottom, right - left + 1, 1);
        fill(raised ? dark : light, right, top, 1, bottom - top + 1);
      }
    };
    bevel(x, y, x + width - 1, y + height - 1, true);
    bevel(x + 2, y + 2, x + width - 3, y + height - 3, false);
    context.fillStyle = '#000000';
    context.font = `${13 * scale}px "${family}"`;
    context.fillText(text, (x + 20) * scale, (y + (family.endsWith('Narrow') ? 8 : 10) + 12) * scale);
  }

  // The view on show as the window's screen reader names it, in the program's language.
  const viewNames = {
    function: 'Funktion mit Partialsumme',
    spectrum: 'Linienspektrum, {}',
    evenodd: 'Gerader und ungerader Anteil',
    convergence: 'Konvergenz der Partialsumme',
    system: 'Übertragung durch ein System',
    bode: 'Bode-Diagramm',
    transient: 'Einschalten aus der Ruhe',
  };
  const formNames = {
    'cos-sin': 'reelle Form, Kosinus und Sinus',
    'amp-phase': 'reelle Form, Amplitude und Phase',
    're-im': 'komplexe Form, Real- und Imaginärteil',
    'mag-phase': 'komplexe Form, Betrag und Phase',
  };
  const viewName = () => tr(viewNames[facts.view].replace('{}', formNames[facts.form]));

  function drawPicture() {
    fitPicture();
    const scale = scaleForCanvas();
    if (api.draw(scale) !== 0) {
      showMessage(trLines(api.message()));
      return;
    }
    const width = api.width(), height = api.height();
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    // A view on the core's memory, not a copy (copying 2 MB out of it takes milliseconds):
    // putImageData copies the pixels before the core runs again.
    const rgba = new Uint8ClampedArray(core.HEAPU8.buffer, api.pixels(), width * height * 4);
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
    context.textBaseline = 'alphabetic';
    // Where texts lie, in pixels (x, y, width, height): the page test leaves them out when it
    // holds the picture against the desktop's, whose texts are not smoothed.
    canvas.textBoxes = [[0, 0, 752, 34], [0, 678, 752, 30]];
    let font = '';
    for (const t of JSON.parse(api.texts())) {
      if (font !== `${t.size * scale}px "WELLOSKOP Sans"`) {
        font = `${t.size * scale}px "WELLOSKOP Sans"`;
        context.font = font;
      }
      context.fillStyle = t.colour;
      const metrics = context.measureText(t.text);
      let x = t.x;
      if (t.right_end) {
        const lastInk = Math.ceil(metrics.actualBoundingBoxRight / scale) - 1;
        x = Math.min(x, t.right_end - 1 - lastInk);
      }
      context.fillText(t.text, x * scale, (t.y + t.ascent) * scale);
      canvas.textBoxes.push([x - 1, t.y - 1, metrics.width / scale + 3, t.size + 5]);
    }
    facts = JSON.parse(api.facts());
    title = facts.title;
    panel(0, 0, 752, 34, title, 'WELLOSKOP Sans', scale);
    panel(0, 678, 752, 30, infoLine, 'WELLOSKOP Sans Narrow', scale);
    titleLine.textContent = title;
    canvas.setAttribute('aria-label', `${viewName()}: ${title.trim()}`);
  }

  // ---- commands ----
  function run(command) {
    closeMenu();
    const status = api.run(command);
    readFacts();
    if (status === 1) {
      showMessage(trLines(api.message()));
    } else if (status === 0) {
      if (facts.drawn) drawPicture();
      if (facts.play) play();
      if (facts.task) tasks[facts.task]?.();
    }
    showFacts();
  }

  // ---- the controls ----
  // The control panel as the layout table has it: its controls top to bottom, each panel's
  // left to right (its labels top to bottom). A separator is a rule, a panel with a caption a
  // fieldset with its legend, a flat panel the legend of the radio group below it.
  const captionFacts = { Bfkt: 'bfkt', L_max: 'interval' }; // captions the core gives
  const languageTexts = []; // each writes a text of the page in the program's language
  const factTexts = []; // each writes a text that the commands change
  const checks = []; // [radio input, group, item from 1]

  // Writes the German text into the element in the program's language; a control whose
  // caption the core gives takes that.
  function say(element, german, control) {
    const fact = captionFacts[control];
    if (fact) factTexts.push(() => { element.textContent = tr(facts[fact]); });
    else languageTexts.push(() => { element.textContent = tr(german); });
  }

  // What a screen reader calls the buttons whose captions are arrows, as in the window.
  const spokenNames = { Bfktnr_zur: 'Vorige Funktion', Bfktnr_vor: 'Nächste Funktion' };

  function makeButton(control, kind) {
    const b = document.createElement('button');
    b.type = 'button';
    b.id = control.name;
    b.className = kind;
    say(b, control.caption, control.name);
    const spoken = spokenNames[control.name];
    if (spoken) languageTexts.push(() => b.setAttribute('aria-label', tr(spoken)));
    b.addEventListener('click', () => run(control.command));
    return b;
  }

  function makeRadios(control) {
    const list = document.createElement('div');
    list.className = 'radio-list';
    list.setAttribute('role', 'radiogroup');
    list.id = control.name;
    tables.radios.find((r) => r.group === control.name).items.forEach((item, k) => {
      const label = document.createElement('label');
      const input = document.createElement('input');
      const caption = document.createElement('span');
      input.type = 'radio';
      input.name = control.name;
      input.id = `${control.name}_${k + 1}`;
      input.addEventListener('change', () => { if (input.checked) run(item.command); });
      checks.push([input, control.name, k + 1]);
      say(caption, item.caption);
      label.append(input, caption);
      list.append(label);
    });
    return list;
  }

  // What a control shows on the page; none for a button without a command or an empty label.
  const onPage = (c) => (c.kind === 'button' ? c.command !== '' : c.kind !== 'label' || c.caption !== '');
  const childrenOf = (name) => tables.controls.filter((c) => c.parent === name && onPage(c));

  // A panel's children as a group: buttons either side of its labels, or a radio group and
  // its labels; a caption makes it a fieldset with its legend.
  function makeGroup(name, caption, children) {
    const group = document.createElement(caption ? 'fieldset' : 'div');
    group.id = name;
    group.className = 'group' + (children.some((c) => c.kind === 'radio_group') ? ' radios' : '');
    // A radio group is named by the group's legend or its labels.
    const names = [];
    if (caption) {
      const legend = document.createElement('legend');
      legend.id = `${name}-legend`;
      names.push(legend.id);
      say(legend, caption);
      group.append(legend);
    }
    let labels = null;
    for (const c of children.sort((p, q) => p.x - q.x || p.y - q.y)) {
      if (c.kind === 'label') {
        if (!labels) {
          labels = document.createElement('div');
          labels.className = 'labels';
          group.append(labels);
        }
        const span = document.createElement('span');
        span.id = c.name;
        if (!caption) names.push(span.id);
        say(span, c.caption, c.name);
        labels.append(span);
      } else {
        group.append(c.kind === 'button' ? makeButton(c, 'small') : makeRadios(c));
      }
    }
    for (const radios of group.querySelectorAll('[role=radiogroup]'))
      radios.setAttribute('aria-labelledby', names.join(' '));
    return group;
  }

  function makeControls() {
    const panelElement = document.getElementById('controls');
    // The control panel: the window's panel that holds the buttons.
    const controlPanel = tables.controls.find((c) => c.parent === '' &&
      childrenOf(c.name).some((child) => child.kind === 'button'));
    let legend = null;
    for (const c of childrenOf(controlPanel.name).sort((p, q) => p.y - q.y)) {
      if (c.kind === 'separator') panelElement.append(document.createElement('hr'));
      else if (c.kind === 'flat_panel') legend = c;
      else if (c.kind === 'button') panelElement.append(makeButton(c, 'wide'));
      else if (c.kind === 'radio_group') panelElement.append(makeGroup(legend.name, legend.caption, [c]));
      else if (c.kind === 'panel') panelElement.append(makeGroup(c.name, c.caption, childrenOf(c.name)));
    }
    // A button's tooltip names its key, as in the window.
    for (const k of tables.button_keys) {
      const b = document.getElementById(k.button);
      languageTexts.push(() => { b.title = `${tr('Taste')} ${tr(k.key_name)}`; });
    }
    // The page's own texts (the editor's) are marked in the page; their German stays on them.
    for (const element of document.querySelectorAll('[data-text]')) {
      element.dataset.text = element.textContent;
      languageTexts.push(() => { element.textContent = tr(element.dataset.text); });
    }
  }

  // The texts and choices the commands change.
  function showFacts() {
    for (const write of factTexts) write();
    for (const [input, group, item] of checks) input.checked = facts[group] === item;
  }

  // Every text of the page in the program's language.
  function showTexts() {
    document.documentElement.lang = facts.language;
    for (const write of languageTexts) write();
    showFacts();
  }

  // ---- keys ----
  // A key as the tables write it: "Ctrl+Shift+S", "Shift+F", "PgUp", "F5"; Shift is named with
  // letters and function keys only, so "+" is "+" on every keyboard.
  const keyNames = { PageUp: 'PgUp', PageDown: 'PgDown', Escape: 'Esc', ContextMenu: 'Menu' };
  function keyName(e) {
    const key = keyNames[e.key] || (e.key.length === 1 ? e.key.toUpperCase() : e.key);
    const shiftNamed = e.shiftKey && /^([A-Z]|F\d+)$/.test(key);
    return (e.ctrlKey || e.metaKey ? 'Ctrl+' : '') + (shiftNamed ? 'Shift+' : '') + key;
  }

  const keyCommands = new Map(); // key: core command
  const pageKeys = new Map(); // key: what the page does itself (picture_menu, help)

  function makeKeys() {
    for (const k of tables.button_keys) keyCommands.set(k.key, k.command);
    for (const m of tables.menu) keyCommands.set(m.key, m.command);
    for (const k of tables.window_keys) pageKeys.set(k.key, k.command);
  }

  document.addEventListener('keydown', (e) => {
    if (dialog.open) {
      // Tab stays on the dialog's one control.
      if (e.key === 'Escape' || e.key === 'Enter') dialog.close();
      if (e.key === 'Escape' || e.key === 'Enter' || e.key === 'Tab') e.preventDefault();
      if (e.key === 'Tab') dialogOk.focus();
      return;
    }
    if (!tables || (e.target.closest && e.target.closest('#editor'))) return;
    const name = keyName(e);
    if (pageKeys.get(name) === 'help') {
      e.preventDefault();
      showHelp();
    } else if (pageKeys.get(name) === 'picture_menu') {
      e.preventDefault();
      const r = canvas.getBoundingClientRect();
      openMenu(r.left + 16, r.top + 50);
    } else if (name === 'Esc' && !menu.hidden) {
      closeMenu();
      canvas.focus();
    } else if (keyCommands.has(name)) {
      if (name === 'Ctrl+C' && String(window.getSelection())) return;
      e.preventDefault();
      run(keyCommands.get(name));
    }
  });

  // The help: the buttons' keys, the picture's menu and how it opens, the page's own keys.
  function showHelp() {
    const row = (key, what) => `${tr(key)}\t${what}`;
    const lines = [tr('Tasten von WELLOSKOP'), ''];
    for (const k of tables.button_keys)
      lines.push(row(k.key_name, document.getElementById(k.button).textContent.trim()));
    const menuKey = tables.window_keys.find((k) => k.command === 'picture_menu');
    lines.push('', tr('Im Bild'), row('Rechtsklick', tr(menuKey.what)));
    for (const m of tables.menu) lines.push(row(m.key_name, menuText(m)));
    lines.push('');
    for (const k of tables.window_keys) if (k.key_name) lines.push(row(k.key_name, tr(k.what)));
    showMessage(lines.join('\n'));
  }

  // ---- the picture menu ----
  // It opens by a right click, a long press or its keys on the picture, and by its control
  // under the picture; its key names show only where the device has keys (page.css).
  const menuText = (row) => tr(row.text.replace('{n}', facts.n));
  const menu = document.getElementById('menu');
  const menuButton = document.getElementById('menu-button');
  // At (x, y) on the screen, its right edge there where rightEdge is set; always all on it.
  function openMenu(x, y, rightEdge = false) {
    menu.replaceChildren();
    for (const row of tables.menu) {
      const b = document.createElement('button');
      b.type = 'button';
      b.setAttribute('role', 'menuitem');
      const what = document.createElement('span');
      what.textContent = menuText(row);
      const key = document.createElement('span');
      key.className = 'menu-key';
      key.textContent = tr(row.key_name);
      b.append(what, key);
      b.addEventListener('click', () => run(row.command));
      menu.append(b);
    }
    menu.hidden = false;
    menuButton.setAttribute('aria-expanded', 'true');
    menu.scrollTop = 0;
    const left = rightEdge ? x - menu.offsetWidth : x;
    menu.style.left = `${Math.max(0, Math.min(left, window.innerWidth - menu.offsetWidth))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - menu.offsetHeight))}px`;
    menu.querySelector('button').focus();
  }
  function closeMenu() {
    menu.hidden = true;
    menuButton.setAttribute('aria-expanded', 'false');
  }
  // The arrow keys, Home and End move through its rows; Escape closes it, back to the picture.
  menu.addEventListener('keydown', (e) => {
    const rows = [...menu.querySelectorAll('[role=menuitem]')];
    const at = rows.indexOf(document.activeElement);
    const to = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: rows.length - 1 }[e.key];
    if (to === undefined && e.key !== 'Escape') return;
    e.preventDefault();
    e.stopPropagation();
    if (to !== undefined) {
      rows[(to + rows.length) % rows.length].focus();
    } else {
      closeMenu();
      canvas.focus();
    }
  });
  canvas.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    openMenu(e.clientX, e.clientY);
  });
  document.addEventListener('pointerdown', (e) => {
    if (!menu.hidden && !menu.contains(e.target) && !menuButton.contains(e.target)) closeMenu();
  });
  menuButton.addEventListener('click', () => {
    if (!menu.hidden) {
      closeMenu();
      return;
    }
    const r = menuButton.getBoundingClientRect();
    openMenu(r.right, r.bottom, true);
  });

  // A long press on the picture (a finger or a pen held still) opens the menu where it is;
  // lifting the finger then is no tap on the row under it.
  const longPress = { timer: 0, x: 0, y: 0, opened: false };
  const endPress = () => clearTimeout(longPress.timer);
  canvas.addEventListener('pointerdown', (e) => {
    endPress();
    longPress.opened = false;
    if (e.pointerType === 'mouse') return;
    Object.assign(longPress, { x: e.clientX, y: e.clientY });
    longPress.timer = setTimeout(() => {
      longPress.opened = true;
      openMenu(longPress.x, longPress.y);
    }, 500);
  });
  canvas.addEventListener('touchend', (e) => {
    if (longPress.opened) e.preventDefault();
  });
  canvas.addEventListener('pointermove', (e) => {
    if (Math.hypot(e.clientX - longPress.x, e.clientY - longPress.y) > 10) endPress();
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) canvas.addEventListener(type, endPress);

  // ---- sound ----
  let audio = null, playing = null;
  function play() {
    if (api.makeSound() !== 0) {
      showMessage(trLines(api.message()));
      return;
    }
    const length = api.soundLength(), rate = api.soundRate();
    if (!length) return;
    const samples = new Int16Array(core.HEAP16.buffer, api.soundSamples(), length);
    try {
      audio = audio || new AudioContext();
      const buffer = audio.createBuffer(1, length, rate);
      const channel = buffer.getChannelData(0);
      for (let k = 0; k < length; ++k) channel[k] = samples[k] / 32768;
      if (playing) playing.stop();
      playing = audio.createBufferSource();
      playing.buffer = buffer;
      playing.connect(audio.destination);
      playing.start();
    } catch (error) {
      showMessage(tr(texts.noSound));
    }
  }

  // ---- what only the page can do ----
  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function savePicture(name) {
    canvas.toBlob((blob) => download(blob, name), 'image/png');
  }

  // The snapshot's numbered name, WELLOSKOP01 to WELLOSKOP99 as on the desktop; the last
  // number remembered where the browser lets the page remember it. A remembered text that is
  // no whole number of that range (spoilt, or 99 reached) starts anew at 01.
  function snapshotName() {
    const after = (last) => (/^\d{1,2}$/.test(last) && Number(last) < 99 ? Number(last) + 1 : 1);
    let number;
    try {
      number = after(localStorage.getItem('welloskop-snapshot'));
      localStorage.setItem('welloskop-snapshot', String(number));
    } catch (error) {
      number = snapshotName.count = after(String(snapshotName.count || 0));
    }
    return `WELLOSKOP${String(number).padStart(2, '0')}.PNG`;
  }

  const tasks = {
    snapshot: () => savePicture(snapshotName()),
    save_picture: () => savePicture(`WELLOSKOP-${facts.subject}.png`),
    copy_picture: () => {
      if (!navigator.clipboard || !window.ClipboardItem) {
        showMessage(tr(texts.noClipboard));
        return;
      }
      canvas.toBlob((blob) => navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })])
        .catch(() => showMessage(tr(texts.noClipboard))), 'image/png');
    },
    own_function_editor: () => editor.open(),
    switch_language: () => {
      languageMemory.set(facts.language);
      showTexts();
    },
    picture_only: () => {
      const area = document.getElementById('picture-area');
      if (document.fullscreenElement) document.exitFullscreen();
      else if (area.requestFullscreen) area.requestFullscreen().then(drawPicture, () => {});
    },
    quit: () => {
      window.close();
      setTimeout(() => { if (!window.closed) showMessage(tr(texts.cannotClose)); }, 200);
    },
  };
  document.addEventListener('fullscreenchange', () => drawPicture());

  // ---- the own function's editor ----
  const editor = (() => {
    const section = document.getElementById('editor');
    const area = document.getElementById('editor-area');
    const pen = area.getContext('2d');
    const name = document.getElementById('editor-name');
    const note = document.getElementById('editor-message');
    const limit = 1.5;
    let points = [];
    let stroke = null;

    const toPoint = (e) => {
      const r = area.getBoundingClientRect();
      const t = Math.min(1, Math.max(0, (e.clientX - r.left) / r.width));
      const y = Math.min(limit, Math.max(-limit, limit - (2 * limit * (e.clientY - r.top)) / r.height));
      return { t: Math.round(t * 40) / 40, y: Math.round(y * 20) / 20 };
    };
    const toPixel = (p) => [p.t * area.width, ((limit - p.y) / (2 * limit)) * area.height];

    function paint() {
      pen.fillStyle = '#ffffff';
      pen.fillRect(0, 0, area.width, area.height);
      pen.strokeStyle = '#c0c0c0';
      pen.lineWidth = 1;
      for (let k = 0; k <= 4; ++k) {
        pen.beginPath();
        pen.moveTo((k * area.width) / 4 + 0.5, 0);
        pen.lineTo((k * area.width) / 4 + 0.5, area.height);
        pen.stroke();
      }
      for (const y of [-1, 0, 1]) {
        const [, py] = toPixel({ t: 0, y });
        pen.beginPath();
        pen.moveTo(0, py + 0.5);
        pen.lineTo(area.width, py + 0.5);
        pen.stroke();
      }
      pen.strokeStyle = '#0000ff';
      pen.lineWidth = 2;
      pen.beginPath();
      points.forEach((p, k) => (k ? pen.lineTo(...toPixel(p)) : pen.moveTo(...toPixel(p))));
      pen.stroke();
      pen.fillStyle = '#ff0000';
      for (const p of points) {
        const [x, y] = toPixel(p);
        pen.fillRect(x - 3, y - 3, 6, 6);
      }
    }

    // A click sets a corner point; a stroke puts its points, one each 1/40 of the period, in
    // place of those under it.
    area.addEventListener('pointerdown', (e) => {
      area.setPointerCapture(e.pointerId);
      stroke = [toPoint(e)];
    });
    area.addEventListener('pointermove', (e) => {
      if (!stroke) return;
      const p = toPoint(e);
      const last = stroke[stroke.length - 1];
      if (p.t !== last.t) stroke.push(p);
      else last.y = p.y;
    });
    area.addEventListener('pointerup', () => {
      if (!stroke) return;
      const from = Math.min(...stroke.map((p) => p.t)), to = Math.max(...stroke.map((p) => p.t));
      const kept = stroke.length > 1 ? points.filter((p) => p.t < from || p.t > to) : points;
      points = kept.concat(stroke).sort((a, b) => a.t - b.t).slice(0, 64);
      stroke = null;
      note.textContent = '';
      paint();
    });

    function load() {
      points = JSON.parse(api.ownPoints());
      name.value = facts.subject === 'FE' ? JSON.parse(api.facts()).own_name || name.value : name.value;
      paint();
    }

    document.getElementById('editor-clear').addEventListener('click', () => {
      points = [];
      note.textContent = '';
      paint();
    });
    document.getElementById('editor-apply').addEventListener('click', () => {
      const text = points.map((p) => `${p.t} ${p.y}`).join("\n");
      if (api.showOwn(name.value, text) !== 0) {
        note.textContent = trLines(api.message());
        return;
      }
      note.textContent = '';
      readFacts();
      drawPicture();
      showFacts();
    });
    const file = document.getElementById('editor-file');
    document.getElementById('editor-open').addEventListener('click', () => file.click());
    // The file's bytes go to the core's reader undecoded, at most one byte more than a file
    // may hold, so that every file means in the page what it means on the desktop; the
    // messages are the desktop editor's.
    file.addEventListener('change', async () => {
      const chosen = file.files[0];
      file.value = '';
      if (!chosen) return;
      let bytes;
      try {
        bytes = new Uint8Array(await chosen.slice(0, api.ownFileLimit()).arrayBuffer());
      } catch (error) {
        note.textContent = `${tr(`Die Datei "${chosen.name}" kann nicht geöffnet werden:`)}\n${error.message}`;
        return;
      }
      const at = api.ownFileBytes(bytes.length); // may grow the core's memory: HEAPU8 after it
      core.HEAPU8.set(bytes, at);
      if (api.openOwn() !== 0) {
        note.textContent = trLines(`Die Datei "${chosen.name}" enthält keine eigene Funktion:\n${api.message()}`);
        return;
      }
      note.textContent = tr(api.ownFileVersion() === 1
        ? `Geöffnet: ${chosen.name} (Version 1: ob die Datei vollständig ist, lässt sich nicht prüfen.)`
        : `Geöffnet: ${chosen.name}`);
      readFacts();
      drawPicture();
      showFacts();
      load();
    });
    document.getElementById('editor-save').addEventListener('click', () => {
      const text = api.ownFile();
      if (!text) {
        note.textContent = trLines(api.message());
        return;
      }
      download(new Blob([text], { type: 'text/plain' }), `${name.value || 'FE'}.wsk`);
    });
    document.getElementById('editor-close').addEventListener('click', () => { section.hidden = true; });

    return {
      open() {
        section.hidden = false;
        load();
        section.scrollIntoView({ block: 'nearest' });
      },
    };
  })();

  // ---- start ----
  // "WELLOSKOP startet …" until the page has started or cannot start.
  function cannotStart() {
    document.getElementById('starting').hidden = true;
    document.getElementById('cannot-start').hidden = false;
    document.getElementById('window').hidden = true;
  }

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof createWelloskop !== 'function') {
      cannotStart();
      return;
    }
    try {
      core = await createWelloskop();
      api = bind(core);
      if (api.start() !== 0) throw new Error(api.message());
      await Promise.all([document.fonts.load('13px "WELLOSKOP Sans"'),
        document.fonts.load('13px "WELLOSKOP Sans Narrow"')]);
      document.getElementById('starting').hidden = true;
      document.getElementById('window').hidden = false;
      tables = JSON.parse(api.tables());
      makeControls();
      makeKeys();
      // The language to start in is a setting, not a choice to remember.
      if (startLanguage() === 'en') api.run('switch_language');
      readFacts();
      drawPicture();
      showTexts();
      document.body.dataset.ready = 'yes';
      performance.mark('welloskop-first-picture');
      window.addEventListener('resize', () => {
        fitPicture();
        if (scaleForCanvas() * 751 !== canvas.width) drawPicture();
      });
    } catch (error) {
      console.warn(error);
      cannotStart();
    }
  }
  start();
})();
