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
  // tables: the window's controls and radio items, and the command table (each command's
  // control, keys, menu text and spoken name), as the core has them.
  let core, api, tables, facts = {}, title = '', infoLine = '';

  // ---- the core ----
  function bind(module) {
    const c = (name, result, args) => module.cwrap(name, result, args);
    return {
      start: c('wk_start', 'number', []),
      run: c('wk_run', 'number', ['string']),
      showUpperIndex: c('wk_show_upper_index', 'number', ['number']),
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
  const area = document.getElementById('picture-area');
  const view = document.getElementById('picture-view'); // the picture's box, panned when magnified
  const bar = document.getElementById('picture-bar');
  const controlPanel = document.getElementById('controls');
  const zoomButton = document.getElementById('zoom-button');
  const upright = () => getComputedStyle(document.getElementById('window')).flexDirection === 'column';
  let zoomWidth = 0; // the magnified picture's width in CSS px; 0: the picture fits its box

  // The picture's room, its width in CSS px: the whole screen in full screen; beside the
  // controls; above them where the page stands upright, leaving them 30 % of the height; less
  // the bar of its own controls, under it or beside it (a phone lying, page.css).
  function pictureRoom() {
    const width = document.documentElement.clientWidth, height = window.innerHeight;
    if (document.fullscreenElement === area) return Math.min(width, (height * 751) / 714);
    const look = getComputedStyle(area);
    const barBeside = look.display === 'flex' && look.flexDirection === 'row';
    const below = height * (upright() ? 0.7 : 1) - (barBeside ? 0 : bar.offsetHeight);
    const beside = (upright() ? width : width - controlPanel.offsetWidth) -
      (barBeside ? bar.offsetWidth : 0);
    return Math.max(100, Math.min(beside, (below * 751) / 714));
  }

  // The picture's size on the screen: a whole number of device pixels per pixel where that
  // fills most of the room (sharp, every line as wide as the desktop's), else the room; its
  // box that size, the picture in it larger where magnified.
  function fitPicture() {
    const ratio = window.devicePixelRatio || 1;
    const room = pictureRoom();
    const sharp = (Math.floor((room * ratio) / 751) * 751) / ratio;
    const fitted = sharp >= 0.8 * room ? sharp : Math.floor(room);
    if (zoomWidth && zoomWidth <= fitted) setZoomState(0);
    view.style.width = `${fitted}px`;
    view.style.height = `${(fitted * 714) / 751}px`;
    const width = zoomWidth || fitted;
    canvas.style.width = `${width}px`;
    // The drawing's pixels shown each by the nearest (aliased, as on the desktop) where they
    // are fewer than the screen's (magnified past the largest scale) or the screen's are small;
    // a screen of large pixels shows more of the drawing's blended.
    canvas.style.imageRendering = ratio >= 2 || canvas.width < width * ratio - 0.5 ? 'pixelated' : '';
    // A control focused by the keyboard is not scrolled beneath the picture.
    document.documentElement.style.scrollPaddingTop = upright() ? `${area.offsetHeight}px` : '';
  }

  // Device pixels per pixel of the drawing: at least one pixel of the drawing for each device
  // pixel of the picture on the screen, at most 4 (the image's memory).
  function scaleForCanvas() {
    const width = parseFloat(canvas.style.width) || 751;
    return Math.max(1, Math.min(4, Math.ceil((width * (window.devicePixelRatio || 1)) / 751 - 1e-3)));
  }

  // Fits the picture to the page as it is now, drawn afresh where the scale changes.
  function refit() {
    fitPicture();
    if (scaleForCanvas() * 751 !== canvas.width) drawPicture();
  }

  function setZoomState(width) {
    zoomWidth = width;
    area.classList.toggle('zoomed', width > 0);
    zoomButton.setAttribute('aria-pressed', String(width > 0));
  }

  // Shows the picture width CSS px wide (0: fitted), the point of it at (x, y) on the screen
  // kept there; drawn afresh at the end of a gesture (redraw).
  function zoomTo(width, x, y, redraw = true) {
    const before = canvas.getBoundingClientRect();
    const fx = (x - before.left) / before.width, fy = (y - before.top) / before.height;
    setZoomState(width);
    if (redraw) refit();
    else fitPicture();
    const box = view.getBoundingClientRect(), after = canvas.getBoundingClientRect();
    view.scrollLeft = fx * after.width - (x - box.left);
    view.scrollTop = fy * after.height - (y - box.top);
  }

  // The magnifier: at least one CSS pixel per pixel (the next whole number above the fitted
  // size), and the fitted picture again.
  function magnify(x, y) {
    zoomTo(zoomWidth ? 0 : 751 * (Math.floor(parseFloat(view.style.width) / 751) + 1), x, y);
  }
  zoomButton.addEventListener('click', () => {
    const r = view.getBoundingClientRect();
    magnify(r.left + r.width / 2, r.top + r.height / 2);
  });

  // A double tap (or double click) on the picture magnifies it there, or fits it again: two
  // short presses close in time and place.
  const taps = { down: 0, last: null };
  canvas.addEventListener('pointerdown', (e) => { taps.down = e.timeStamp; });
  canvas.addEventListener('pointerup', (e) => {
    if (e.timeStamp - taps.down > 300) return;
    const last = taps.last;
    if (last && e.timeStamp - last.time < 400 && Math.hypot(e.clientX - last.x, e.clientY - last.y) < 30) {
      taps.last = null;
      magnify(e.clientX, e.clientY);
    } else {
      taps.last = { time: e.timeStamp, x: e.clientX, y: e.clientY };
    }
  });

  // Two fingers on the picture zoom it between its fitted size and four times the desktop's,
  // about the point between them; one finger pans the magnified picture (its box scrolls).
  const pinch = { spread: 0, width: 0 };
  const spread = (t) => Math.hypot(t[0].clientX - t[1].clientX, t[0].clientY - t[1].clientY);
  view.addEventListener('touchstart', (e) => {
    if (e.touches.length === 2)
      Object.assign(pinch, { spread: spread(e.touches), width: canvas.getBoundingClientRect().width });
  }, { passive: true });
  view.addEventListener('touchmove', (e) => {
    if (e.touches.length !== 2 || !pinch.spread) return;
    e.preventDefault();
    const fitted = parseFloat(view.style.width);
    const width = Math.min(4 * 751, (pinch.width * spread(e.touches)) / pinch.spread);
    const x = (e.touches[0].clientX + e.touches[1].clientX) / 2;
    const y = (e.touches[0].clientY + e.touches[1].clientY) / 2;
    zoomTo(width > fitted * 1.02 ? width : 0, x, y, false);
  }, { passive: false });
  for (const type of ['touchend', 'touchcancel']) {
    view.addEventListener(type, (e) => {
      if (!pinch.spread || e.touches.length >= 2) return;
      pinch.spread = 0;
      refit();
    });
  }

  // A white panel with its bevels (raised outside, lowered inside) and one line of text. The
  // desktop strokes the bevels' lines one pixel wide centred on pixel corners: at a higher
  // scale they lie half a pixel (rounded down) up and to the left of the panel's pixels.
  function panel(x, y, width, height, text, family, scale) {
    const shift = Math.floor(scale / 2);
    const fill = (colour, px, py, w, h, moved = shift) => {
      context.fillStyle = colour;
      context.fillRect(px * scale - moved, py * scale - moved, w * scale, h * scale);
    };
    fill('#ffffff', x, y, width, height, 0);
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
      fitPicture();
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
    keepInView();
  }

  // A picture drawn while less than half of it is on the screen (the editor's result, the
  // page scrolled to the editor below the controls) is brought into view.
  function keepInView() {
    const r = view.getBoundingClientRect();
    const shown = Math.min(r.bottom, window.innerHeight) - Math.max(r.top, 0);
    if (shown < r.height / 2) area.scrollIntoView({ block: 'nearest' });
  }

  // ---- commands ----
  const plainTitle = document.title;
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
    // A command that could do nothing says why in the title, until the next one.
    document.title = facts.notice ? `${plainTitle} – ${tr(facts.notice)}` : plainTitle;
    showFacts();
  }

  // ---- n counting up by itself: N starts it, U and Shift+U change its pace, any other key
  // or a click stops it (the window's core::AutoCount, stepped by the page's timer) ----
  const counting = (() => {
    const intervals = [150, 300, 600, 1200, 2400];
    const own = ['count_up', 'count_faster', 'count_slower'];
    let pace = 2, n = 0, timer = null;
    function stop() {
      clearInterval(timer);
      timer = null;
    }
    function show(k) {
      n = k;
      const status = api.showUpperIndex(k);
      readFacts();
      if (status !== 0) {
        stop();
        showMessage(trLines(api.message()));
      } else {
        if (facts.drawn) drawPicture();
        if (facts.play) play();
      }
      showFacts();
    }
    function tick() {
      if (n >= 30) stop();
      else show(n + 1);
    }
    function restart() {
      if (timer === null) return;
      clearInterval(timer);
      timer = setInterval(tick, intervals[pace]);
    }
    document.addEventListener('keydown', (e) => {
      if (timer === null || ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph'].includes(e.key)) return;
      if (!own.includes(keyCommands.get(keyName(e)))) stop();
    }, true);
    document.addEventListener('pointerdown', stop, true);
    return {
      start() {
        stop();
        show(0);
        timer = setInterval(tick, intervals[pace]);
      },
      faster() {
        pace = Math.max(0, pace - 1);
        restart();
      },
      slower() {
        pace = Math.min(intervals.length - 1, pace + 1);
        restart();
      },
    };
  })();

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

  // The rows of the command table: the one a name runs, the picture's menu, and the rows
  // whose keys the page serves itself (the others are the window's own: the browser zooms
  // its pages itself).
  const commandRow = (name) => tables.commands.find((c) => c.name === name);
  const menuRows = () => tables.commands.filter((c) => c.menu_text);
  const buttonKeyRows = () => tables.commands.filter((c) => c.control && c.item === 0 && c.key);
  const pageKeyRows = () => tables.commands.filter((c) => pageCommands[c.name]);

  function makeButton(control, kind) {
    const b = document.createElement('button');
    b.type = 'button';
    b.id = control.name;
    b.className = kind;
    say(b, control.caption, control.name);
    // A caption of arrows alone is read by the command's spoken name, as in the window.
    if (control.caption && !/\p{L}/u.test(control.caption)) {
      const spoken = commandRow(control.command).spoken;
      languageTexts.push(() => b.setAttribute('aria-label', tr(spoken)));
    }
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
    for (const k of buttonKeyRows()) {
      const b = document.getElementById(k.control);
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
  // The window's own commands the page serves.
  const pageCommands = {
    help: () => showHelp(),
    picture_menu: () => {
      const r = canvas.getBoundingClientRect();
      openMenu(r.left + 16, r.top + 50);
    },
  };

  function makeKeys() {
    for (const c of [...buttonKeyRows(), ...menuRows()]) keyCommands.set(c.key, c.name);
    for (const c of pageKeyRows())
      for (const key of [c.key, c.second_key]) if (key) pageKeys.set(key, c.name);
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
    if (pageKeys.has(name)) {
      e.preventDefault();
      pageCommands[pageKeys.get(name)]();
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
    for (const k of buttonKeyRows())
      lines.push(row(k.key_name, document.getElementById(k.control).textContent.trim()));
    lines.push('', tr('Im Bild'), row('Rechtsklick', tr(commandRow('picture_menu').spoken)));
    for (const m of menuRows()) lines.push(row(m.key_name, menuText(m)));
    lines.push('');
    for (const k of pageKeyRows()) lines.push(row(k.key_name, tr(k.spoken)));
    showMessage(lines.join('\n'));
  }

  // ---- the picture menu ----
  // It opens by a right click, a long press or its keys on the picture, and by its control
  // under the picture; its key names show only where the device has keys (page.css).
  const menuText = (row) => tr((row.command === 'play_partial_sum' && facts.play_row
    ? facts.play_row : row.menu_text).replace('{n}', facts.n));
  const menu = document.getElementById('menu');
  const menuButton = document.getElementById('menu-button');
  // At (x, y) on the screen, its right edge there where rightEdge is set; always all on it.
  function openMenu(x, y, rightEdge = false) {
    menu.replaceChildren();
    for (const row of menuRows()) {
      const b = document.createElement('button');
      b.type = 'button';
      b.setAttribute('role', 'menuitem');
      const what = document.createElement('span');
      what.textContent = menuText(row);
      const key = document.createElement('span');
      key.className = 'menu-key';
      key.textContent = tr(row.key_name);
      b.append(what, key);
      b.addEventListener('click', () => run(row.name));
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
    count_up: () => counting.start(),
    count_faster: () => counting.faster(),
    count_slower: () => counting.slower(),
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
  // The desktop's editor in the core (wk_editor_*): the page hands it the pointer, the finger
  // and the keys, and paints the points, the curve and the stroke it holds, as the desktop
  // paints them. Every edit shows in the picture at once, as on the desktop.
  const editor = (() => {
    const section = document.getElementById('editor');
    const area = document.getElementById('editor-area');
    const pen = area.getContext('2d');
    const name = document.getElementById('editor-name');
    const note = document.getElementById('editor-message');
    const readout = document.getElementById('editor-readout');
    const button = (id) => document.getElementById(id);
    // The core's editor functions, bound once the core has started.
    const call = {};
    const signatures = {
      press: ['wk_editor_press', 'number', ['number', 'number', 'number', 'number']],
      move: ['wk_editor_move', 'number', ['number', 'number', 'number']],
      release: ['wk_editor_release', 'number', ['number', 'number', 'number']],
      key: ['wk_editor_key', 'number', ['string', 'number', 'number']],
      focus: ['wk_editor_focus', 'number', ['number']],
      name: ['wk_editor_name', 'number', ['string']],
      clear: ['wk_editor_clear', 'number', []],
      takeShown: ['wk_editor_take_shown', 'number', ['string']],
      apply: ['wk_editor_apply', 'number', []],
      file: ['wk_editor_file', 'string', []],
      saved: ['wk_editor_saved', null, ['string']],
      state: ['wk_editor_state', 'string', []],
    };
    for (const [what, [fn, result, args]] of Object.entries(signatures)) {
      call[what] = (...values) => {
        call[what] = core.cwrap(fn, result, args);
        return call[what](...values);
      };
    }
    let state = null;
    let frame = 0, pictureDue = false;

    function paint() {
      const [width, height] = state.canvas;
      // Sharp on every screen: a canvas pixel for each device pixel.
      const density = Math.max(1, Math.round(window.devicePixelRatio || 1));
      if (area.width !== width * density) [area.width, area.height] = [width * density, height * density];
      const [left, top, right, bottom] = state.box;
      const y = (value) => top + ((1.5 - value) / 3) * (bottom - top);
      const line = (x1, y1, x2, y2) => { pen.beginPath(); pen.moveTo(x1, y1); pen.lineTo(x2, y2); pen.stroke(); };
      const polyline = (places) => {
        pen.beginPath();
        places.forEach(([px, py], k) => (k ? pen.lineTo(px, py) : pen.moveTo(px, py)));
        pen.stroke();
      };
      pen.setTransform(area.width / width, 0, 0, area.height / height, 0, 0);
      pen.fillStyle = '#ffffff';
      pen.fillRect(0, 0, width, height);
      pen.lineWidth = 1;
      pen.strokeStyle = 'rgb(225,225,225)';
      for (let k = 0; k <= 24; ++k) line(left + (k * (right - left)) / 24, top, left + (k * (right - left)) / 24, bottom);
      for (let k = -6; k <= 6; ++k) line(left, y(k / 4), right, y(k / 4));
      pen.strokeStyle = pen.fillStyle = '#000000';
      pen.font = '12px "WELLOSKOP Sans", sans-serif';
      pen.textAlign = 'right';
      pen.textBaseline = 'middle';
      for (const value of [1.5, 1, 0.5, 0, -0.5, -1, -1.5]) pen.fillText(String(value), left - 6, y(value));
      pen.textAlign = 'center';
      pen.textBaseline = 'top';
      ['0', 'T/4', 'T/2', '3T/4', 'T'].forEach((mark, k) => pen.fillText(mark, left + (k * (right - left)) / 4, bottom + 5));
      line(left, y(0), right, y(0));
      pen.strokeRect(left, top, right - left, bottom - top);
      pen.lineWidth = 2;
      pen.strokeStyle = 'rgb(0,0,190)';
      polyline(state.curve);
      if (state.stroke.length) {
        pen.lineWidth = 1;
        pen.strokeStyle = 'rgb(120,120,120)';
        polyline(state.stroke);
      }
      pen.lineWidth = 2;
      pen.strokeStyle = 'rgb(190,0,0)';
      state.points.forEach(([px, py], k) => {
        pen.fillStyle = k === state.selected ? 'rgb(190,0,0)' : '#ffffff';
        pen.fillRect(px - 4, py - 4, 8, 8);
        pen.strokeRect(px - 4, py - 4, 8, 8);
      });
    }

    // What the editor holds, in the program's language: the canvas, the readout, the
    // message, the name and which buttons do something.
    function show() {
      state = JSON.parse(call.state());
      paint();
      readout.textContent = tr(state.readout);
      note.textContent = trLines(state.message);
      area.setAttribute('aria-label', tr('Periode der eigenen Funktion'));
      area.setAttribute('aria-description', tr(state.description));
      if (name.value !== state.name) name.value = state.name;
      button('editor-undo').disabled = !state.can_undo;
      button('editor-redo').disabled = !state.can_redo;
      button('editor-delete').disabled = state.selected < 0;
    }

    // After a piece of input: the editor painted again, and the picture where the function
    // changed; both at most once a frame.
    function reacted(result) {
      if (result === 0) return;
      pictureDue = pictureDue || result >= 2;
      if (!frame) frame = requestAnimationFrame(() => {
        frame = 0;
        show();
        if (pictureDue) {
          pictureDue = false;
          readFacts();
          drawPicture();
          showFacts();
        }
        if (result === 3) note.textContent = trLines(api.message());
      });
    }

    // The pointer's place in the canvas's pixels at zoom 1, and how far a finger (about 20
    // CSS px) or the mouse (6 canvas pixels, or one CSS pixel each where it is shown smaller)
    // reaches.
    const placeOf = (e) => {
      const r = area.getBoundingClientRect();
      return [((e.clientX - r.left) * state.canvas[0]) / r.width, ((e.clientY - r.top) * state.canvas[1]) / r.height];
    };
    const reachOf = (e) => {
      const perPixel = state.canvas[0] / area.getBoundingClientRect().width;
      return Math.max(1, (e.pointerType === 'mouse' ? 6 : 20) * perPixel / 6);
    };
    let pressed = false;
    area.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 && e.button !== 2) return;
      e.preventDefault();
      area.focus();
      if (e.button === 0) {
        area.setPointerCapture(e.pointerId);
        pressed = true;
      }
      reacted(call.press(...placeOf(e), e.button, reachOf(e)));
    });
    area.addEventListener('pointermove', (e) => {
      if (pressed) reacted(call.move(...placeOf(e), e.shiftKey ? 1 : 0));
    });
    const release = (e) => {
      if (!pressed) return;
      pressed = false;
      reacted(call.release(...placeOf(e), e.shiftKey ? 1 : 0));
    };
    area.addEventListener('pointerup', release);
    area.addEventListener('pointercancel', release);
    area.addEventListener('contextmenu', (e) => e.preventDefault());
    area.addEventListener('focus', () => reacted(call.focus(1)));
    area.addEventListener('blur', () => reacted(call.focus(0)));

    // The desktop's keys: on the canvas the arrows (Ctrl: in time, Shift: finer), Insert and
    // Delete; Ctrl+Z and Ctrl+Y anywhere in the editor but in the name field.
    const canvasKeys = { ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', Insert: 'insert', Delete: 'remove', Backspace: 'remove' };
    area.addEventListener('keydown', (e) => {
      const key = canvasKeys[e.key];
      if (!key) return;
      e.preventDefault();
      e.stopPropagation();
      reacted(call.key(key, e.ctrlKey ? 1 : 0, e.shiftKey ? 1 : 0));
    });
    section.addEventListener('keydown', (e) => {
      const key = e.ctrlKey && !e.altKey && { z: 'undo', y: 'redo' }[e.key.toLowerCase()];
      if (!key || e.target === name) return;
      e.preventDefault();
      reacted(call.key(key, 0, 0));
    });

    // The buttons for touch: they leave the focus where it is, so that the chosen point
    // stays chosen after a deletion, as with the key.
    for (const [id, key] of [['editor-delete', 'remove'], ['editor-insert', 'insert'], ['editor-undo', 'undo'], ['editor-redo', 'redo']]) {
      button(id).addEventListener('mousedown', (e) => e.preventDefault());
      button(id).addEventListener('click', () => reacted(call.key(key, 0, 0)));
    }
    button('editor-clear').addEventListener('click', () => reacted(call.clear()));
    name.addEventListener('input', () => reacted(call.name(name.value)));
    button('editor-apply').addEventListener('click', () => {
      if (call.apply() !== 0) {
        note.textContent = trLines(api.message());
        return;
      }
      note.textContent = '';
      readFacts();
      drawPicture();
      showFacts();
    });

    const file = button('editor-file');
    button('editor-open').addEventListener('click', () => file.click());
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
      const opened = api.ownFileVersion() === 1
        ? `Geöffnet: ${chosen.name} (Version 1: ob die Datei vollständig ist, lässt sich nicht prüfen.)`
        : `Geöffnet: ${chosen.name}`;
      call.takeShown(opened);
      show();
      note.textContent = tr(opened);
      readFacts();
      drawPicture();
      showFacts();
    });
    // What is on the screen, the editor's function, is what is saved.
    button('editor-save').addEventListener('click', () => {
      const text = call.file();
      if (!text) {
        note.textContent = trLines(api.message());
        return;
      }
      const fileName = `${state.name || 'FE'}.wsk`;
      download(new Blob([text], { type: 'text/plain' }), fileName);
      call.saved(fileName);
      show();
    });
    button('editor-close').addEventListener('click', () => { section.hidden = true; });
    languageTexts.push(() => { if (!section.hidden) show(); });

    return {
      open() {
        section.hidden = false;
        show();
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
      // The picture follows the screen, turned or resized, and the controls' width (their
      // language).
      window.addEventListener('resize', refit);
      new ResizeObserver(refit).observe(controlPanel);
    } catch (error) {
      console.warn(error);
      cannotStart();
    }
  }
  start();
})();
